// Units in square brackets kept whole where a text wraps.

#include <QChar>
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <gtest/gtest.h>

#include <QtVela_UnitText.h>

namespace {

/*! The lines of the text laid out as a label lays out a wrapping plain text, each line at most
	'width' wide; word joiners taken out.
*/
QStringList wrappedLines(const QString & text, const QFont & font, qreal width) {
	QTextLayout layout(text, font);
	QTextOption option;
	option.setWrapMode(QTextOption::WordWrap);
	layout.setTextOption(option);
	QStringList lines;
	layout.beginLayout();
	for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
		line.setLineWidth(width);
		lines << text.mid(line.textStart(), line.textLength()).remove(QChar(0x2060)).trimmed();
	}
	layout.endLayout();
	return lines;
}

} // namespace


TEST(QtVelaUnitText, SlashesInBracketsGetAWordJoiner) {
	const QString wj(QChar(0x2060));
	const struct {
		const char *	text;
		QString			expected;
	} cases[] = {
		{ "Kurzwellige Strahlung [W/m2]", "Kurzwellige Strahlung [W/" + wj + "m2]" },
		{ "Rain [l/m2h] and flux [kg/m2s]", "Rain [l/" + wj + "m2h] and flux [kg/" + wj + "m2s]" },
		// outside brackets, or without a slash: as it is
		{ "a/b [-]", "a/b [-]" },
		{ "Temperature [C]", "Temperature [C]" },
		{ "no unit", "no unit" },
		{ "open [W/m2", "open [W/m2" },
		{ "", "" },
		// two slashes in one unit
		{ "[W/m2/K]", "[W/" + wj + "m2/" + wj + "K]" },
		// the tags of a rich text stay whole
		{ "Dichte [kg/m<sup>3</sup>]", "Dichte [kg/" + wj + "m<sup>3</sup>]" },
		{ "[a<br/>b/c]", "[a<br/>b/" + wj + "c]" },
	};
	for (const auto & c : cases)
		EXPECT_EQ(QtVela::withWholeUnits(c.text), c.expected) << c.text;
}


// Laid out as wide as the text up to the slash of the unit, the plain text breaks after the
// slash; with the joiner the unit goes to the next line whole.
TEST(QtVelaUnitText, UnitStaysWholeWhereTheTextWraps) {
	const QFont font;
	const QString text = "Kurzwellige Strahlung [W/m2]";
	const qreal width = QFontMetricsF(font).horizontalAdvance("Kurzwellige Strahlung [W/") + 1;
	EXPECT_EQ(wrappedLines(text, font, width), QStringList({ "Kurzwellige Strahlung [W/", "m2]" }))
		<< "the plain text no longer breaks after the slash: the test shows nothing";
	EXPECT_EQ(wrappedLines(QtVela::withWholeUnits(text), font, width), QStringList({ "Kurzwellige Strahlung", "[W/m2]" }));
}
