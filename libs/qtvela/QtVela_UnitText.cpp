#include "QtVela_UnitText.h"

#include <QChar>
#include <QRegularExpression>

namespace QtVela {

QString withWholeUnits(const QString & text) {
	static const QRegularExpression unit("\\[[^\\[\\]]*\\]");
	const QString joinedSlash = QString(QLatin1Char('/')) + QChar(0x2060);
	QString result;
	qsizetype pos = 0;
	for (const QRegularExpressionMatch & m : unit.globalMatch(text)) {
		result += text.mid(pos, m.capturedStart() - pos);
		result += m.captured().replace(QLatin1Char('/'), joinedSlash);
		pos = m.capturedEnd();
	}
	result += text.mid(pos);
	return result;
}

} // namespace QtVela
