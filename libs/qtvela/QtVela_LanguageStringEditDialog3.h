#ifndef QtVela_LanguageStringEditDialog3H
#define QtVela_LanguageStringEditDialog3H

#include <string>

#include <QDialog>

#include <KOR_MultiLanguageString.h>

#include "QtVela_Export.h"

namespace QtVela {

class LanguageStringEditWidget3;

/*! A dialog around a LanguageStringEditWidget3 with OK and Cancel: the edited value is the
	dialog's result when it is accepted. GUI thread only.
*/
class QTVELA_EXPORT LanguageStringEditDialog3 : public QDialog {
	Q_OBJECT
public:
	/*! The arguments of the embedded LanguageStringEditWidget3. */
	LanguageStringEditDialog3(const std::string & currentLanguage, bool thirdLanguageSelectable,
							  QWidget * parent = nullptr);

	void set(const KOR::MultiLanguageString & str);
	const KOR::MultiLanguageString & string() const;
	void setReadOnly(bool readOnly);
	void set3rdLanguage(const std::string & langId);

	/*! The embedded editor. */
	LanguageStringEditWidget3 * editWidget() const { return m_widget; }

private:
	LanguageStringEditWidget3 *	m_widget;
};

} // namespace QtVela

#endif // QtVela_LanguageStringEditDialog3H
