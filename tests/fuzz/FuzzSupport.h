#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target of the program shares. A target defines
// LLVMFuzzerTestOneInput (and, when it needs one, LLVMFuzzerInitialize);
// built with libFuzzer it is fuzzed, built without it FuzzReplay.cpp feeds
// it the files of its corpus, so the same harness is a plain test too.
namespace orvanefuzz {

// Once per program: per-user folders in a temporary folder of the program
// (as the tests have them), the application object (with widgets on the
// offscreen platform when asked), the program's names and signature types,
// and a log that builds every line, down to level 1, and writes none.
void startApplication(bool widgets);

// A copy of the input that owns its bytes.
QByteArray bytes(const uint8_t* data, size_t size);

// Writes the input as a file of the program's temporary folder and returns
// its path (the same path for the same name on every call).
QString writeInput(const QString& name, const QByteArray& content);

// The user's secret key as a fixed value, so that sealed values of the seed
// corpus (written with the same key by make_fuzz_seeds) can be opened.
void installFixedSecretKey();

// A property a target states did not hold: prints it and aborts, which
// libFuzzer reports as a finding with the input that caused it.
[[noreturn]] void fail(const char* target, const QString& what);

} // namespace orvanefuzz
