/*
 * UploadReplay first checks the token and stage. It then reads the whole file through ReadReplay
 * and posts the bytes once. Each failure goes through Note as a single stderr line and returns
 * false.
 */
#include "game/shell/Online/ReplayUpload.hpp"

#include <cstdio>
#include <fstream>
#include <optional>

#include "engine/Core/Platform/HttpClient.hpp"

namespace {

void Note(const std::string& what) {
    std::fprintf(stderr, "zarnix: replay not sent: %s\n", what.c_str());
}

bool IsPlainToken(std::string_view token) {
    // find_first_not_of returns npos only when every character is an ASCII letter or digit.
    return !token.empty() && token.size() <= 64 &&
           token.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
               std::string_view::npos;
}

// The file's bytes; nullopt (with the reason in why) when it cannot be sent.
std::optional<std::string> ReadReplay(const std::filesystem::path& file, std::string& why) {
    std::error_code error;
    // With the error_code overload, a missing file sets error instead of throwing.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        why = file.string() + ": " + error.message();
        return std::nullopt;
    }
    // The size is checked before the buffer is allocated, so the buffer never exceeds
    // MaxReplayUploadBytes.
    if (size == 0 || size > MaxReplayUploadBytes) {
        why = file.string() + " holds " + std::to_string(size) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Comparing gcount catches a file that shrank between file_size and the read.
    if (!in || in.gcount() != static_cast<std::streamsize>(bytes.size())) {
        why = file.string() + " could not be read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::string ReplayUploadUrl(const TOnlineSettings& settings, std::string_view token, int stage) {
    return settings.ScoreServer + "/replay?token=" + std::string(token) + "&stage=" + std::to_string(stage);
}

bool UploadReplay(IHttpClient& http, const TOnlineSettings& settings, std::string_view token, int stage,
                  const std::filesystem::path& file) {
    // A negative stage is refused with the same note as a bad token.
    if (!IsPlainToken(token) || stage < 0) {
        Note("the server's token cannot name it");
        return false;
    }
    std::string why;
    const std::optional<std::string> bytes = ReadReplay(file, why);
    if (!bytes) {
        Note(why);
        return false;
    }
    const THttpReply reply =
        http.Post(ReplayUploadUrl(settings, token, stage), *bytes, "application/octet-stream");
    // Only reply.Ok decides the result; the body is not examined.
    if (!reply.Ok) {
        Note(reply.Error);
        return false;
    }
    return true;
}
