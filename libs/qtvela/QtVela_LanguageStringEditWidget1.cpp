/*
 * Keeps a complete multi-language value while its line edit shows one language of it. Typing
 * updates that language in the value; the button hands a copy to the dialog and takes the result
 * back on OK.
 */
#include "QtVela_LanguageStringEditWidget1.h"
#include "ui_QtVela_LanguageStringEditWidget1.h"

#include "QtVela_CutTextToolTip.h"
#include "QtVela_LanguageStringEditDialog3.h"

namespace QtVela {

LanguageStringEditWidget1::LanguageStringEditWidget1(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::LanguageStringEditWidget1),
	m_currentLanguage("en"),
	m_3rdLanguage("it"),
	m_thirdLanguageSelectable(false),
	m_readOnly(false)
{
	// setupUi() also connects the on_<object>_<signal> slots by name, so renaming a slot or its
	// widget breaks the connection.
	m_ui->setupUi(this);
	connect(m_ui->lineEdit, &QLineEdit::editingFinished, this, &LanguageStringEditWidget1::editingFinished);
	// a long source or producer name in a narrow field
	showCutTextAsToolTip(m_ui->lineEdit);
}


LanguageStringEditWidget1::~LanguageStringEditWidget1() {
	delete m_ui;
}


void LanguageStringEditWidget1::initLanguages(const std::string & currentLanguage, const std::string & thirdLanguage,
											  bool thirdLanguageSelectable)
{
	// Does not refresh the line edit; call it before setString().
	m_currentLanguage = currentLanguage;
	m_3rdLanguage = thirdLanguage;
	m_thirdLanguageSelectable = thirdLanguageSelectable;
}


void LanguageStringEditWidget1::setString(const KOR::MultiLanguageString & str) {
	m_string = str;
	// a shown fallback text passes through on_lineEdit_textChanged() and becomes the current
	// language's text
	m_ui->lineEdit->setText(QString::fromStdString(m_string.string(m_currentLanguage, "en")));
}


void LanguageStringEditWidget1::setReadOnly(bool readOnly) {
	m_readOnly = readOnly;
	m_ui->lineEdit->setReadOnly(readOnly);
}


void LanguageStringEditWidget1::setText(const QString & text) {
	m_string.setString(text.toStdString(), m_currentLanguage);
}


void LanguageStringEditWidget1::on_lineEdit_textChanged(const QString & text) {
	m_string.setString(text.toStdString(), m_currentLanguage);
	emit textChanged(m_string);
}


void LanguageStringEditWidget1::on_toolButton_clicked() {
	LanguageStringEditDialog3 dlg(m_currentLanguage, m_thirdLanguageSelectable, nullptr);
	dlg.setWindowTitle(m_dialogTitle);
	// A selectable list starts the dialog at "cz"; this puts the configured language in its place.
	dlg.set3rdLanguage(m_3rdLanguage);
	dlg.set(m_string);
	dlg.setReadOnly(m_readOnly);
	if (dlg.exec() != QDialog::Accepted)
		return;
	setString(dlg.string());
	// When just another language was edited, the line's text stays the same and textChanged() is
	// not emitted; this signal still tells the owner.
	emit editingFinished();
}

} // namespace QtVela
