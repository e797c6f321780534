/*
 * Writes Qt values as text to the stream that GoogleTest passes when it prints the operands of an
 * assertion. The overloads stay in the global namespace, where the Qt types live; inside namespace
 * test they would not be found.
 */
#ifndef QtTestPrintersH
#define QtTestPrintersH

#include <ostream>

#include <QColor>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>

// Readable values in the failure messages of the tests (found by argument-dependent lookup).

inline void PrintTo(const QString & s, std::ostream * os) {
	*os << '"' << s.toStdString() << '"';
}

// Quotes the entries, so that an empty string stays visible: an empty list gives {}, a list of one
// empty string {""}.
inline void PrintTo(const QStringList & list, std::ostream * os) {
	*os << '{';
	for (qsizetype i = 0; i < list.size(); ++i)
		*os << (i == 0 ? "\"" : ", \"") << list[i].toStdString() << '"';
	*os << '}';
}

inline void PrintTo(const QColor & c, std::ostream * os) {
	*os << "QColor(" << c.red() << ", " << c.green() << ", " << c.blue() << ", " << c.alpha() << ')';
}

inline void PrintTo(const QPointF & p, std::ostream * os) {
	*os << '(' << p.x() << ", " << p.y() << ')';
}

inline void PrintTo(const QLineF & l, std::ostream * os) {
	*os << '(' << l.x1() << ", " << l.y1() << ") - (" << l.x2() << ", " << l.y2() << ')';
}

inline void PrintTo(const QRectF & r, std::ostream * os) {
	*os << "QRectF(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ')';
}

#endif // QtTestPrintersH
