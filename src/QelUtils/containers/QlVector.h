#pragma once

#include <cstddef>
#include <vector>

#include "QelUtils/errors/QelExceptBase.h"

/// A vector whose checked element access raises an error of the library's own tree.
template <class T>
class QlVector : public std::vector<T> {
public:
    using std::vector<T>::vector;

    /// The element at `index`. Raises QlVectorExcept when there is none.
    T& at(std::size_t index) { return (*this)[Checked(index)]; }
    const T& at(std::size_t index) const { return (*this)[Checked(index)]; }

private:
    std::size_t Checked(std::size_t index) const {
        if (index >= this->size()) {
            throw QlVectorExcept();
        }
        return index;
    }
};
