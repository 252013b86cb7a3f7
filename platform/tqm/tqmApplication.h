#pragma once

class tqmQtSynchronizationFactory;

// The low-level object library's application object: lives from after the
// environment check until the event loop has ended. It keeps the command
// line and the synchronisation factory it was given and does nothing else.
class tqmApplication
{
public:
    tqmApplication(int& argc, char** argv, tqmQtSynchronizationFactory* factory);
    ~tqmApplication();

    static tqmApplication* instance();
    int argc() const;
    char** argv() const;
    tqmQtSynchronizationFactory* synchronizationFactory() const;

private:
    tqmApplication(const tqmApplication&) = delete;
    tqmApplication& operator=(const tqmApplication&) = delete;

    int& m_argc;
    char** m_argv;
    tqmQtSynchronizationFactory* m_factory;
};
