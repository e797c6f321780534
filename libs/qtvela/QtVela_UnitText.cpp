#include "QtVela_UnitText.h"

#include <QChar>
#include <QRegularExpression>

namespace QtVela {

QString withWholeUnits(const QString & text) {
	static const QRegularExpression unit("\\[[^\\[\\]]*\\]");
	const QChar joiner(0x2060);
	QString result;
	qsizetype pos = 0;
	for (const QRegularExpressionMatch & m : unit.globalMatch(text)) {
		result += text.mid(pos, m.capturedStart() - pos);
		// the slashes of tags ("m<sup>3</sup>" in a rich text) stay as they are
		bool inTag = false;
		for (const QChar c : m.captured()) {
			result += c;
			if (c == QLatin1Char('<'))
				inTag = true;
			else if (c == QLatin1Char('>'))
				inTag = false;
			else if (c == QLatin1Char('/') && !inTag)
				result += joiner;
		}
		pos = m.capturedEnd();
	}
	result += text.mid(pos);
	return result;
}

} // namespace QtVela
