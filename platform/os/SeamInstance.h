#pragma once

namespace tq {

// The one instance of an operating-system seam (DesktopLauncher,
// SoundPlayer, ...): the seam a test installed, else the system's own.
// A seam derives from SeamInstance<itself> and befriends it, so that its
// constructor can stay protected:
//
//     class SoundPlayer : public SeamInstance<SoundPlayer>
//     {
//         friend class SeamInstance<SoundPlayer>;
//         ...
//
// The system's seam is made on first use and never destroyed: some hold a
// resource until the process ends (the installer mutex's markers), and none
// may go before the code that still calls it at exit.
template <class Seam>
class SeamInstance
{
public:
    // The installed seam, or the system's.
    static Seam* instance()
    {
        if (s_installed)
            return s_installed;
        static Seam* const system = new Seam;
        return system;
    }

    // Installs a seam (not owned; null goes back to the system's) and
    // answers the one installed before.
    static Seam* setInstance(Seam* seam)
    {
        Seam* const previous = s_installed;
        s_installed = seam;
        return previous;
    }

protected:
    SeamInstance() = default;
    ~SeamInstance() = default;

private:
    static inline Seam* s_installed = nullptr;
};

} // namespace tq
