#ifndef QtVela_PainterSaverH
#define QtVela_PainterSaverH

#include "QtVela_Export.h"

class QPainter;

namespace QtVela {

/*! Saves the painter's state and restores it when going out of scope. */
class QTVELA_EXPORT PainterSaver {
public:
	explicit PainterSaver(QPainter * painter);
	~PainterSaver();
	PainterSaver(const PainterSaver &) = delete;
	PainterSaver & operator=(const PainterSaver &) = delete;

private:
	QPainter *	m_painter;
};

} // namespace QtVela

#endif // QtVela_PainterSaverH
