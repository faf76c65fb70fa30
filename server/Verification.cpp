/*
 * Maps each TVerification to the name it is stored under and the label the page shows, using one
 * table, and maps a stored name back to its value.
 */
#include "Verification.hpp"

#include <array>

namespace {

struct TVerificationText {
    TVerification Verification;
    const char* Name;
    const char* Label;
};

constexpr std::array<TVerificationText, 5> Texts{{
    {TVerification::Unverified, "unverified", "unverified"},
    {TVerification::Verified, "verified", "verified"},
    {TVerification::Rejected, "rejected", "rejected"},
    {TVerification::CannotVerify, "cannot-verify", "cannot verify here"},
    {TVerification::Failed, "failed", "failed"},
}};

const TVerificationText& TextOf(TVerification verification) {
    for (const TVerificationText& text : Texts) {
        if (text.Verification == verification)
            return text;
    }
    // A value missing from the table, such as an integer cast to the enum, gets the Unverified
    // texts, so the callers never return a null pointer.
    return Texts[0];
}

}  // namespace

const char* VerificationName(TVerification verification) {
    return TextOf(verification).Name;
}

const char* VerificationLabel(TVerification verification) {
    return TextOf(verification).Label;
}

std::optional<TVerification> VerificationFromName(std::string_view name) {
    for (const TVerificationText& text : Texts) {
        // The match is exact and case-sensitive, and only against Name: "Verified", " verified"
        // and the label "cannot verify here" all give nullopt.
        if (name == text.Name)
            return text.Verification;
    }
    return std::nullopt;
}
