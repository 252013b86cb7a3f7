#pragma once

namespace tq {
namespace plugin {

// The plug-in loader of the libraries. The program only creates it (by
// asking for the instance once at start); no plug-ins are loaded.
class Loader
{
public:
    static Loader& instance();

private:
    Loader();
    ~Loader();
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;
};

} // namespace plugin
} // namespace tq
