#pragma once

#include <string>

namespace util {

// The folder that holds `path`: what stands before its last "/" ("/usr/gp2x" for
// "/usr/gp2x/gp2xmenu"), "/" when that is the only one, "." for a bare name. Written in the header
// so that clockrun, which links nothing of the reader, shares it.
inline std::string parent_folder(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

}
