/*
 * Registers the object as the process-wide instance for as long as it lives. argc is held by
 * reference, so the caller's variable must outlive it.
 */
#include "tqm/tqmApplication.h"

#include "LogQt.h"

namespace {

tqmApplication* s_instance = nullptr;

} // namespace

tqmApplication::tqmApplication(int& argc, char** argv, tqmQtSynchronizationFactory* factory)
    : m_argc(argc)
    , m_argv(argv)
    , m_factory(factory)
{
    if (s_instance)
        TQ_LOG(2) << L"tqmApplication - a second instance replaces the first";
    s_instance = this;
}

tqmApplication::~tqmApplication()
{
    // A replaced first instance leaves the pointer alone when destroyed, so the second stays
    // reachable.
    if (s_instance == this)
        s_instance = nullptr;
}

tqmApplication* tqmApplication::instance()
{
    return s_instance;
}

int tqmApplication::argc() const
{
    return m_argc;
}

char** tqmApplication::argv() const
{
    return m_argv;
}

tqmQtSynchronizationFactory* tqmApplication::synchronizationFactory() const
{
    return m_factory;
}
