/*
 * Fills a combo box from a text resource and selects a country by code or by name. The name is the
 * display text and the code the user data of an item; setCountry() searches these two, and the
 * getters read them from the current item.
 */
#include "QtVela_ComboBoxCountries.h"

#include <QFile>
#include <QIcon>
#include <QStringList>
#include <QTextStream>

namespace QtVela {

ComboBoxCountries::ComboBoxCountries(QWidget * parent) :
	QComboBox(parent)
{
	QFile file(":/text/countries.txt");
	if (file.open(QIODevice::ReadOnly)) {
		QStringList lines;
		QTextStream strm(&file);
		// The end of the file gives a null string, which also counts as empty, so a blank line
		// ends the list just as the end does.
		for (QString line = strm.readLine(); !line.isEmpty(); line = strm.readLine())
			lines.append(line);

		addItem(QIcon(), QString(), tr("None"));
		for (const QString & line : std::as_const(lines)) {
			const QStringList parts = line.split('|', Qt::KeepEmptyParts, Qt::CaseSensitive);
			// every line of the list holds exactly one '|'
			addItem(QIcon(), parts.value(1), parts.value(0));
		}
	}
	setEditable(false);
}


void ComboBoxCountries::setCountry(const QString & country, bool isName) {
	// The fallback takes the name branch, so it adds an item when the list has no Germany.
	if (!isName) {
		const int index = findData(country.toUpper(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
		if (index != -1)
			setCurrentIndex(index);
		else
			setCountry("Germany", true);
		return;
	}
	int index = findData(country, Qt::DisplayRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
	if (index == -1) {
		addItem(QIcon(), country, QVariant());
		index = count() - 1;
	}
	setCurrentIndex(index);
}


QString ComboBoxCountries::countryName() const {
	return currentText();
}


QString ComboBoxCountries::countryShort() const {
	return currentData(Qt::UserRole).toString();
}

} // namespace QtVela
