#ifndef QtVela_ComboBoxCountriesH
#define QtVela_ComboBoxCountriesH

#include <QComboBox>

#include "QtVela_Export.h"

namespace QtVela {

/*! A non-editable selection of the countries of the built-in list ":/text/countries.txt" (lines
	"code|name", English names, two-letter codes). Item 0 is empty (data tr("None")); every other
	item shows a country's name and carries its code under Qt::UserRole. GUI thread only.
*/
class QTVELA_EXPORT ComboBoxCountries : public QComboBox {
	Q_OBJECT
public:
	/*! Fills the items from the country list; a missing list leaves the box empty. */
	explicit ComboBoxCountries(QWidget * parent = nullptr);

	/*! Selects a country. By code (isName false; any case): the listed code, or "Germany" when
		the code is not listed. By name (isName true; exact, case-sensitive): the listed name,
		or a new last item with that name and without code.
	*/
	void setCountry(const QString & country, bool isName);
	/*! The current item's name. */
	QString countryName() const;
	/*! The current item's code; empty for an item without code. */
	QString countryShort() const;
};

} // namespace QtVela

#endif // QtVela_ComboBoxCountriesH
