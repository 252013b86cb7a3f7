#pragma once

// The synchronisation primitives that the low-level object library uses,
// made of Qt's. The program creates one before the tqmApplication and keeps
// it for as long; it holds no state of its own.
class tqmQtSynchronizationFactory
{
public:
    tqmQtSynchronizationFactory();
    ~tqmQtSynchronizationFactory();

private:
    tqmQtSynchronizationFactory(const tqmQtSynchronizationFactory&) = delete;
    tqmQtSynchronizationFactory& operator=(const tqmQtSynchronizationFactory&) = delete;
};
