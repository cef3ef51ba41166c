#pragma once

// What the benchmark's server answers: the content of the response element, with every attribute of the data
// filled. The values vary as a workshop's do, and are the same in every run.

#include <cstddef>
#include <string>
#include <string_view>

/// A partner with two addresses and two contacts.
std::string PartnerAnswer();

/// `count` products with one price each.
std::string ProductsAnswer(int count);

/// A stored attachment that holds `bytes`.
std::string AttachmentAnswer(std::string_view bytes);

/// The confirmation of a new attachment.
std::string AttachmentStoredAnswer(int id);

/// Bytes that do not compress.
std::string RandomBytes(std::size_t count);
