#pragma once
// The message that tells the user a paste failed.

constexpr const char* kPasteFailed = "Dette gikk til @&* @@£$!";
