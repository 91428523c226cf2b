// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/hyperlink/association_reader.h"

#include "ui/hyperlink/xdg_association_reader.h"

// Hands out one shared XdgAssociationReader, built on the first call and kept until program exit.
AssociationReader::~AssociationReader() = default;

const AssociationReader &AssociationReader::platformReader()
{
    static const XdgAssociationReader reader;
    return reader;
}
