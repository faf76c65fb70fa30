#pragma once

#include <optional>
#include <string_view>

// What the server knows of a score's replay. Stored as VerificationName's text.
enum class TVerification {
    // No replay yet, or one waiting for the verifier (or stored by a server without one).
    Unverified,
    // The verifier replayed it to the reported score and stage.
    Verified,
    // The replay ends elsewhere than the report says.
    Rejected,
    // The replay was made by rules this server's verifier does not have.
    CannotVerify,
    // The verifier did not come to an answer: a damaged file, or it ran out of time or memory.
    Failed,
};

// "unverified", "verified", "rejected", "cannot-verify", "failed".
const char* VerificationName(TVerification verification);
// The inverse of VerificationName; nullopt for any other text.
std::optional<TVerification> VerificationFromName(std::string_view name);
// The words the world page shows: "unverified", "verified", "rejected", "cannot verify here", "failed".
const char* VerificationLabel(TVerification verification);
