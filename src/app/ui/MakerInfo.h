#pragma once

// The maker's addresses and the program's version as the pages show them.
// The servers the draw downloads read are beside them, in MakerServers.h.

#include "config/MakerServers.h"

inline constexpr char kMakerHomePage[] = "https://www.kavo-lotto.de";
inline constexpr char kMakerHost[] = "www.kavo-lotto.de";
inline constexpr char kMakerContactMail[] = "kontakt@kavo-lotto.de";
inline constexpr char kMakerSupportMail[] = "support@kavo-lotto.de";
inline constexpr char kVersionText[] = "Version 1.0";
inline constexpr char kVersionDate[] = "13.12.2026";
