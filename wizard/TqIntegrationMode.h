#pragma once

// How far the wizard takes the chosen cameras over (chosen on the reset
// page): their configuration reset and rebuilt, only that of cameras new to
// the program, the configuration kept, a quick look without set-up, or the
// door stations' automatic configuration kept.
enum TqIntegrationMode {
    CompleteIntegration = 0,
    CompleteIntegrationNewOnly = 1,
    LimitedIntegration = 2,
    QuickStart = 3,
    KeepAutoConfiguration = 4
};
