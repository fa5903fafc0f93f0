#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

// The maker's two servers that the draw downloads read, and how the
// environment points each of them elsewhere (a mirror of the user's own, a
// test server): a variable holding a base address. Neither is a setting of
// kavo.cfg.
namespace MakerServers {

// The draw-results server: the latest Wednesday and Saturday draws.
inline constexpr char kDrawServer[] = "http://lotto.kavo-lotto.de";
// The home server: the archive of earlier draws.
inline constexpr char kHomeServer[] = "http://www.kavo-lotto.de";
// The environment variables that replace them.
inline constexpr char kDrawServerVar[] = "KAVO_DRAW_SERVER";
inline constexpr char kHomeServerVar[] = "KAVO_HOME_SERVER";

// The base address in force: the environment's value when it is set and not
// empty, else the built-in one; without trailing '/'.
inline std::string BaseAddress(const char* envValue, std::string_view builtIn)
{
    std::string base(envValue && *envValue ? std::string_view(envValue) : builtIn);
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

// The address of a path on a base address.
inline std::string Address(std::string_view base, std::string_view path)
{
    std::string url(base);
    if (path.empty() || path.front() != '/')
        url += '/';
    url += path;
    return url;
}

inline std::string DrawServerAddress(std::string_view path)
{
    return Address(BaseAddress(std::getenv(kDrawServerVar), kDrawServer), path);
}

inline std::string HomeServerAddress(std::string_view path)
{
    return Address(BaseAddress(std::getenv(kHomeServerVar), kHomeServer), path);
}

}  // namespace MakerServers
