#ifndef QtVela_ComboBoxFontSizeH
#define QtVela_ComboBoxFontSizeH

#include <QComboBox>
#include <QFont>

#include "QtVela_Export.h"

namespace QtVela {

/*! A selection of the point sizes that the font database offers for a font's family; each item
	shows a size and carries it as int under Qt::UserRole. GUI thread only.
*/
class QTVELA_EXPORT ComboBoxFontSize : public QComboBox {
	Q_OBJECT
public:
	/*! Lists the sizes of the widget's own font (setFont()). */
	explicit ComboBoxFontSize(QWidget * parent = nullptr);

	/*! Lists the sizes of the font's family and selects the font's point size, which is added
		in order when the family does not list it; a size above every listed size is neither
		added nor selected (no current item). Does not change the widget's own font: hides
		QWidget::setFont(), call it on the combo box type.
	*/
	void setFont(QFont font);
	/*! Selects the first size not smaller than the given one; when every size is smaller, the
		last one. Emits the index change signals only when the current item changes.
	*/
	void setFontSize(int fontSize);
	/*! The current item's size; 0 without current item. */
	int currentFontSize() const;
};

} // namespace QtVela

#endif // QtVela_ComboBoxFontSizeH
