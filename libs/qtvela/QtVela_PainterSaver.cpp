/*
 * Brackets a scope with one save() and one restore(), so the painter must be non-null and outlive
 * it.
 */
#include "QtVela_PainterSaver.h"

#include <QPainter>

namespace QtVela {

PainterSaver::PainterSaver(QPainter * painter) :
	m_painter(painter)
{
	m_painter->save();
}


PainterSaver::~PainterSaver() {
	m_painter->restore();
}

} // namespace QtVela
