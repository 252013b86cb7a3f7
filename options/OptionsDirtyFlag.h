#pragma once

// What the user changed in the options dialog. The same bits choose the
// blocks of a camera's configuration patch (TqOptionsDialog::
// getTemplatePatch); AudioFilesDirty, SSLDirty and EchoCancellerDirty choose
// no text of their own (the SSL lines come with every connection block).
enum OptionsDirtyFlag : unsigned {
    AudioDirty = 0x1,
    AudioFilesDirty = 0x2,
    LEDsDirty = 0x4,
    ConnectionDirty = 0x8,
    TimeDirty = 0x10,
    VOIPDirty = 0x20,
    MailDirty = 0x40,
    RecordingDirty = 0x80,
    BellRulesDirty = 0x100,
    BellConfigDirty = 0x200,
    ObjectTrackingDirty = 0x400,
    RouterDirty = 0x1000,
    DNSDirty = 0x2000,
    SSLDirty = 0x4000,
    EchoCancellerDirty = 0x8000,
};
