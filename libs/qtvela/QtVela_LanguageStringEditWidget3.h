#ifndef QtVela_LanguageStringEditWidget3H
#define QtVela_LanguageStringEditWidget3H

#include <string>

#include <QWidget>

#include <KOR_MultiLanguageString.h>

#include "QtVela_Export.h"

namespace QtVela {

namespace Ui {
	class LanguageStringEditWidget3;
}

/*! Edits the English text, the text of the current language and that of a third language of a
	multi-language text side by side, one line edit each. When the current language is English,
	the English row is hidden. The third language is "it" unless the user may choose it from a
	list ("cz", "de", "fr", "es", "it", "pl", "ru", "zh"; starting with "cz") or the owner sets
	it. Language ids must not be "all". GUI thread only.
*/
class QTVELA_EXPORT LanguageStringEditWidget3 : public QWidget {
	Q_OBJECT
public:
	LanguageStringEditWidget3(const std::string & currentLanguage, bool thirdLanguageSelectable,
							  QWidget * parent = nullptr);
	~LanguageStringEditWidget3() override;

	/*! Shows the texts of English, the current and the third language (empty when absent). */
	void set(const KOR::MultiLanguageString & str);
	/*! The edited text. */
	const KOR::MultiLanguageString & string() const { return m_string; }
	/*! Makes the three line edits read-only; the language selection stays usable. */
	void setReadOnly(bool readOnly);
	/*! Shows and edits the text of this language in the third row; an id that is not in the
		list selects no list entry but stays the third language.
	*/
	void set3rdLanguage(const std::string & langId);
	/*! The third language id. */
	const std::string & thirdLanguage() const { return m_3rdLanguage; }

signals:
	/*! Editing of one of the line edits finished. */
	void editingFinished();
	/*! A text was changed; the whole edited value. */
	void textChanged(const KOR::MultiLanguageString & str);

private slots:
	void on_lineEditEnglish_textChanged(const QString & text);
	void on_lineEditCurrent_textChanged(const QString & text);
	void on_lineEdit3rdLanguage_textChanged(const QString & text);
	void on_comboBoxThirdLanguage_currentTextChanged(const QString & text);

private:
	/*! Stores the text for the language and announces the value. */
	void storeText(const QString & text, const std::string & langId);

	Ui::LanguageStringEditWidget3 *	m_ui;
	KOR::MultiLanguageString		m_string;
	std::string						m_currentLanguage;
	std::string						m_3rdLanguage;
};

} // namespace QtVela

#endif // QtVela_LanguageStringEditWidget3H
