/*
 * Parses the shared colours from hex strings. The header must stay included: its extern
 * declarations give these const objects the external linkage that other source files need.
 */
#include "HyrColors.h"

namespace HyrColors {

const QColor Heat = QColor::fromString("#e00000");
const QColor Vapor = QColor::fromString("#5e8deb");
const QColor Water = QColor::fromString("#0000d5");
const QColor Air = QColor::fromString("#aecccc");
const QColor Yellow = QColor::fromString("#ffee00");
const QColor Purple = QColor::fromString("#8c0098");
const QColor Green = QColor::fromString("#3bd700");
const QColor VOC = QColor::fromString("#442222");
const QColor Salt = QColor::fromString("#aaaaaa");

} // namespace HyrColors
