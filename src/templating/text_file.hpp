#pragma once

#include <functional>
#include <string>
#include <string_view>

// The template engine's files. Bytes pass through unchanged.

namespace surveyscore {

/// Takes a text piece by piece.
using TextSink = std::function<void(std::string_view)>;

std::string LoadTextFile(const std::string& fileName);

/// Deletes the file, creates it anew and has `produce` write it. When writing or closing fails, or
/// `produce` raises an error, the file keeps what was written and the error names it.
void ReplaceTextFile(const std::string& fileName,
                     const std::function<void(const TextSink&)>& produce);

}  // namespace surveyscore
