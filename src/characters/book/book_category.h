#pragma once

#include "engine/base/named_enum.h"

/// The pages of the character book.
NAMED_ENUM(BookCategory, customer, special, rude);
