/*
 * Offers the point sizes of a font family and keeps the number as item data, which setFontSize()
 * compares and currentFontSize() reads.
 */
#include "QtVela_ComboBoxFontSize.h"

#include <QFontDatabase>

namespace QtVela {

ComboBoxFontSize::ComboBoxFontSize(QWidget * parent) :
	QComboBox(parent)
{
	setFont(QComboBox::font());
}


void ComboBoxFontSize::setFont(QFont font) {
	const QList<int> sizes = QFontDatabase::pointSizes(font.family(), QString());
	clear();
	const int fontSize = font.pointSize();
	int current = -1;
	// With sizes 9, 10 and 12 and a font of 11, the item 11 goes in before 12 and becomes current
	// at index 2.
	for (int size : sizes) {
		// a font sized in pixels has no point size (-1): nothing to add for it
		if (current == -1 && fontSize > 0 && size > fontSize) {
			addItem(QString("%1").arg(fontSize), fontSize);
			current = count() - 1;
		}
		addItem(QString("%1").arg(size), size);
		if (size == fontSize)
			current = count() - 1;
	}
	setCurrentIndex(current);
}


void ComboBoxFontSize::setFontSize(int fontSize) {
	for (int i = 0; i < count(); ++i) {
		if (itemData(i, Qt::UserRole).toInt() >= fontSize) {
			setCurrentIndex(i);
			return;
		}
	}
	// In an empty box this is -1, which means no current item.
	setCurrentIndex(count() - 1);
}


int ComboBoxFontSize::currentFontSize() const {
	return currentData(Qt::UserRole).toInt();
}

} // namespace QtVela
