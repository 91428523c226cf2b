// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hyperlink/association_reader.h"

// Defines the interface's virtual destructor out of line, in a single translation unit.
AssociationReader::~AssociationReader() = default;
