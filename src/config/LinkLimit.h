#pragma once

#include <cstddef>

// The longest web address, in bytes, that a button keeps as its link; a
// longer one is cut there. Addresses built for buttons stay within it.
inline constexpr std::size_t kMaxLinkBytes = 3000;
