#pragma once

/// The capital of a letter of any script; anything else stays as it is.
char32_t ToUpperCase(char32_t codePoint);
