#pragma once

/// Keeps the C run time in the "C" locale while it lives, so that numbers on the wire have a decimal point.
///
/// The locale belongs to the whole process, so the guards are counted: the first one in switches it, and the
/// last one out gives the application its own locale back.
class LocaleGuard {
public:
    LocaleGuard();
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;
    ~LocaleGuard();
};
