#pragma once

// The mail identification codes the option template stores, in the order of
// the options dialog's identification list: none, SMTP login, POP before
// SMTP. CameraPropertyWriter turns them into the camera's own words.
namespace MailIdentification {

inline const char* const kCodes[] = { "NoID", "SMTP", "POP3" };

} // namespace MailIdentification
