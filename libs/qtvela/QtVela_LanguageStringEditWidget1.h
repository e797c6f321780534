#ifndef QtVela_LanguageStringEditWidget1H
#define QtVela_LanguageStringEditWidget1H

#include <string>

#include <QWidget>

#include <KOR_MultiLanguageString.h>

#include "QtVela_Export.h"

namespace QtVela {

namespace Ui {
	class LanguageStringEditWidget1;
}

/*! A one-line editor of the current language's text of a multi-language text, with a "..."
	button that opens the three-language dialog (LanguageStringEditDialog3) for English, the
	current and a third language.

	The line edit shows the current language's text, else the English one, else the language
	independent text; what it shows becomes the current language's text (also a fallback text
	shown by setString()), and every change is announced with textChanged(). Language ids must
	not be "all". GUI thread only.
*/
class QTVELA_EXPORT LanguageStringEditWidget1 : public QWidget {
	Q_OBJECT
public:
	/*! Current language "en", third language "it", not selectable, editable. */
	explicit LanguageStringEditWidget1(QWidget * parent = nullptr);
	~LanguageStringEditWidget1() override;

	/*! The current language (edited in the line), the third language of the dialog and whether
		the user may choose the third language there.
	*/
	void initLanguages(const std::string & currentLanguage, const std::string & thirdLanguage,
					   bool thirdLanguageSelectable);
	/*! The third language of the dialog. */
	void set3rdLanguage(const std::string & langId) { m_3rdLanguage = langId; }
	/*! Stores the value and shows its text. */
	void setString(const KOR::MultiLanguageString & str);
	/*! The edited value with all its languages. */
	const KOR::MultiLanguageString & string() const { return m_string; }
	/*! Makes the line read-only; the dialog still opens, read-only as well. */
	void setReadOnly(bool readOnly);

	/*! Window title of the three-language dialog; empty at first. */
	QString	m_dialogTitle;

public slots:
	/*! Stores the text as the current language's text; neither the line edit nor a signal is
		touched.
	*/
	void setText(const QString & text);

signals:
	/*! Editing in the line finished, or the dialog was accepted. */
	void editingFinished();
	/*! The text was changed; the whole edited value. */
	void textChanged(const KOR::MultiLanguageString & str);

private slots:
	void on_lineEdit_textChanged(const QString & text);
	void on_toolButton_clicked();

private:
	Ui::LanguageStringEditWidget1 *	m_ui;
	KOR::MultiLanguageString		m_string;
	std::string						m_currentLanguage;
	std::string						m_3rdLanguage;
	bool							m_thirdLanguageSelectable;
	bool							m_readOnly;
};

} // namespace QtVela

#endif // QtVela_LanguageStringEditWidget1H
