/*
 * Checks two combo boxes, one listing countries and one listing font sizes, against the data they
 * are filled from. The country tests first pin down the embedded text resource and then the box,
 * which holds one blank item more than the resource has lines. The font size tests need the DejaVu
 * Sans family to be installed, because their expected lists are the sizes the font database
 * reports for it.
 */
#include <set>

#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <QtVela_ComboBoxCountries.h>
#include <QtVela_ComboBoxFontSize.h>

#include "QtTestPrinters.h"


TEST(QtVelaComboBoxCountries, CountryList) {
	QFile file(":/text/countries.txt");
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	const QByteArray text = file.readAll();
	ASSERT_FALSE(text.isEmpty());
	// A newline at the end would make split() below return an extra empty line, 242 instead of
	// 241.
	EXPECT_NE(text.back(), '\n');
	const QStringList lines = QString::fromUtf8(text).split('\n');
	ASSERT_EQ(lines.size(), 241);
	// The set drops duplicates, so a final size of 241 proves that no code occurs twice.
	std::set<QString> codes;
	// Two capital letters, a bar, then a name that starts with a capital and contains no second
	// bar.
	const QRegularExpression form("^[A-Z]{2}\\|[A-Z][^|]*$");
	for (const QString & line : lines) {
		EXPECT_TRUE(form.match(line).hasMatch()) << line.toStdString();
		EXPECT_EQ(line.count('|'), 1) << line.toStdString();
		const QString code = line.section('|', 0, 0);
		codes.insert(code);
		// every code but the three older or unofficial ones is an ISO 3166-1 code that Qt's
		// locale data knows
		if (code != "TP" && code != "AN" && code != "KV") {
			// codeToTerritory() answers AnyTerritory for a code it does not know.
			EXPECT_NE(QLocale::codeToTerritory(code), QLocale::AnyTerritory) << line.toStdString();
		}
	}
	EXPECT_EQ(codes.size(), 241u);

	const char * const telling[] = {"AF|Afghanistan", "DE|Germany", "TP|East Timor", "AN|Netherlands Antilles",
		"KV|Kosovo", "AG|Antigua And Barbuda", "CI|Cote D'ivoire", "GW|Guinea-bissau", "CC|Cocos (keeling) Islands",
		"VI|Virgin Islands, U.s.", "CD|Congo, The Democratic Republic Of The", "GB|United Kingdom", "ZW|Zimbabwe"};
	// The comparison is exact, so unusual spellings such as "Guinea-bissau" or "Cocos (keeling)
	// Islands" are fixed as they stand.
	for (const char * row : telling)
		EXPECT_TRUE(lines.contains(row)) << row;
	EXPECT_EQ(lines.first(), "AF|Afghanistan");
	EXPECT_EQ(lines.last(), "ZW|Zimbabwe");
}


TEST(QtVelaComboBoxCountries, Items) {
	QtVela::ComboBoxCountries box(nullptr);
	EXPECT_FALSE(box.isEditable());
	// The 241 lines of the resource plus the blank item at index 0, which shifts the first line to
	// index 1 and the last one to 241.
	ASSERT_EQ(box.count(), 242);
	EXPECT_EQ(box.itemText(0), "");
	EXPECT_EQ(box.itemData(0, Qt::UserRole).toString(), "None");
	EXPECT_EQ(box.itemText(1), "Afghanistan");
	EXPECT_EQ(box.itemData(1, Qt::UserRole).toString(), "AF");
	EXPECT_EQ(box.itemText(241), "Zimbabwe");
	EXPECT_EQ(box.itemData(241, Qt::UserRole).toString(), "ZW");
	for (int i = 0; i < box.count(); ++i)
		EXPECT_TRUE(box.itemIcon(i).isNull()) << i;
}


TEST(QtVelaComboBoxCountries, SetCountry) {
	QtVela::ComboBoxCountries box(nullptr);

	// by code, any case; unknown and empty codes fall back to Germany
	const struct {
		const char * code;
		const char * name;
		const char * shortName;
	} codes[] = {
		{"de", "Germany", "DE"}, {"Fr", "France", "FR"}, {"KV", "Kosovo", "KV"}, {"zw", "Zimbabwe", "ZW"},
		{"XX", "Germany", "DE"}, {"", "Germany", "DE"}, {"Germany", "Germany", "DE"},
	};
	for (const auto & c : codes) {
		// Selects Afghanistan before each case, so that the fallback to Germany cannot pass on a
		// selection left by the previous row.
		box.setCountry("af", false);
		box.setCountry(c.code, false);
		EXPECT_EQ(box.countryName(), c.name) << c.code;
		EXPECT_EQ(box.countryShort(), c.shortName) << c.code;
	}
	// Unknown codes such as "XX" select the fallback without adding an item.
	EXPECT_EQ(box.count(), 242);

	// by name: exact and case-sensitive; an unknown name is appended once, without code
	box.setCountry("Austria", true);
	EXPECT_EQ(box.countryShort(), "AT");
	box.setCountry("Atlantis", true);
	ASSERT_EQ(box.count(), 243);
	EXPECT_EQ(box.currentIndex(), 242);
	EXPECT_EQ(box.countryName(), "Atlantis");
	EXPECT_EQ(box.countryShort(), "");
	// Moves the selection away, so that the second "Atlantis" has to find the item appended
	// earlier; the count stays at 243.
	box.setCountry("Austria", true);
	box.setCountry("Atlantis", true);
	EXPECT_EQ(box.count(), 243);
	EXPECT_EQ(box.currentIndex(), 242);

	// Differs from "Germany" in case alone, so it counts as unknown and is appended too, which
	// makes 244.
	box.setCountry("germany", true);
	ASSERT_EQ(box.count(), 244);
	EXPECT_EQ(box.countryName(), "germany");
	EXPECT_EQ(box.countryShort(), "");

	// the empty item
	box.setCountry("", true);
	// The empty name matches the blank first item, whose code is the text "None" and not an empty
	// string.
	EXPECT_EQ(box.currentIndex(), 0);
	EXPECT_EQ(box.countryShort(), "None");
}


namespace {

const QList<int> STANDARD_SIZES = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Collects the sizes from the item data and checks on the way that each item's text is the same
// number.
QList<int> listedSizes(const QComboBox & box) {
	QList<int> sizes;
	for (int i = 0; i < box.count(); ++i) {
		sizes << box.itemData(i, Qt::UserRole).toInt();
		EXPECT_EQ(box.itemText(i), QString::number(sizes.back()));
	}
	return sizes;
}

QFont dejaVu(int pointSize) {
	QFont f("DejaVu Sans");
	f.setPointSize(pointSize);
	return f;
}

} // namespace


TEST(QtVelaComboBoxFontSize, SizesOfTheFamily) {
	// DejaVu Sans is scalable: the font database offers Qt's standard sizes
	ASSERT_EQ(QFontDatabase::pointSizes("DejaVu Sans", QString()), STANDARD_SIZES);

	QtVela::ComboBoxFontSize box(nullptr);
	const QFont ownFont = box.font();
	QList<int> with13 = STANDARD_SIZES;
	// Index 7 lies between 12 at index 6 and 14, which keeps the list sorted.
	with13.insert(7, 13);
	const struct {
		int			pointSize;
		QList<int>	sizes;
		int			current;
	} cases[] = {
		{13, with13, 13},
		{12, STANDARD_SIZES, 12},
		{72, STANDARD_SIZES, 72},
		{80, STANDARD_SIZES, 0},
		{5, QList<int>{5} + STANDARD_SIZES, 5},
	};
	// The same box takes the fonts in turn, so an added size has to vanish again: 13 is listed for
	// the first font and gone for the second. Size 5 is added in front, while 80 is not added and
	// leaves nothing selected.
	for (const auto & c : cases) {
		box.setFont(dejaVu(c.pointSize));
		EXPECT_EQ(listedSizes(box), c.sizes) << c.pointSize;
		EXPECT_EQ(box.currentFontSize(), c.current) << c.pointSize;
		if (c.current == 0) {
			EXPECT_EQ(box.currentIndex(), -1) << c.pointSize;
		}
		// the widget's own font is not changed
		EXPECT_EQ(box.font(), ownFont);
	}

	// a font sized in pixels has no point size: the sizes only, none selected
	QFont pixels("DejaVu Sans");
	// Setting a pixel size makes QFont::pointSize() return -1.
	pixels.setPixelSize(20);
	box.setFont(pixels);
	EXPECT_EQ(listedSizes(box), STANDARD_SIZES);
	EXPECT_EQ(box.currentIndex(), -1);
}


TEST(QtVelaComboBoxFontSize, OwnFontAndSetFontSize) {
	// the constructor lists the sizes of the widget's own font and selects its size
	QWidget parent;
	// The child widget inherits this font from its parent, so the box already sees 13 points while
	// it is being constructed.
	parent.setFont(dejaVu(13));
	QtVela::ComboBoxFontSize own(&parent);
	EXPECT_EQ(own.currentFontSize(), 13);
	EXPECT_EQ(own.count(), STANDARD_SIZES.size() + 1);

	QtVela::ComboBoxFontSize box(nullptr);
	box.setFont(dejaVu(12));
	QSignalSpy indexChanged(&box, &QComboBox::currentIndexChanged);
	// Pairs of requested and selected size. A size that is not listed goes up to the next listed
	// one, as 13 to 14, and a size above the largest ends at 72.
	const int cases[][2] = {{15, 16}, {16, 16}, {100, 72}, {1, 6}, {12, 12}, {13, 14}, {73, 72}};
	for (const auto & c : cases) {
		box.setFontSize(c[0]);
		EXPECT_EQ(box.currentFontSize(), c[1]) << c[0];
	}
	// 16, (16), 72, 6, 12, 14, (72 again from 14)
	EXPECT_EQ(indexChanged.count(), 6);

	QtVela::ComboBoxFontSize empty(nullptr);
	// With no items there is nothing to select, so the index stays at -1 and the reported size is
	// 0.
	empty.clear();
	empty.setFontSize(10);
	EXPECT_EQ(empty.currentIndex(), -1);
	EXPECT_EQ(empty.currentFontSize(), 0);
}
