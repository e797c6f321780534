#include "QtVela_LanguageStringEditWidget3.h"
#include "ui_QtVela_LanguageStringEditWidget3.h"

namespace QtVela {

LanguageStringEditWidget3::LanguageStringEditWidget3(const std::string & currentLanguage,
													 bool thirdLanguageSelectable, QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::LanguageStringEditWidget3),
	m_currentLanguage(currentLanguage),
	m_3rdLanguage("it")
{
	m_ui->setupUi(this);

	m_ui->labelLanguageSelection->setVisible(thirdLanguageSelectable);
	m_ui->comboBoxThirdLanguage->setVisible(thirdLanguageSelectable);
	// the first entry becomes current and passes through the selection slot: the third
	// language is then "cz"
	if (thirdLanguageSelectable)
		m_ui->comboBoxThirdLanguage->addItems(QStringList() << "cz" << "de" << "fr" << "es" << "it" << "pl" << "ru" << "zh");

	m_ui->labelCurrentLanguageCaption->setText(QString::fromStdString(m_currentLanguage));
	m_ui->labelThirdLanguageCaption->setText(QString::fromStdString(m_3rdLanguage));
	// English is then edited in the current-language row
	if (m_currentLanguage == "en") {
		m_ui->labelEnglishLanguageCaption->setVisible(false);
		m_ui->lineEditEnglish->setVisible(false);
	}

	connect(m_ui->lineEditEnglish, &QLineEdit::editingFinished, this, &LanguageStringEditWidget3::editingFinished);
	connect(m_ui->lineEditCurrent, &QLineEdit::editingFinished, this, &LanguageStringEditWidget3::editingFinished);
	connect(m_ui->lineEdit3rdLanguage, &QLineEdit::editingFinished, this, &LanguageStringEditWidget3::editingFinished);
}


LanguageStringEditWidget3::~LanguageStringEditWidget3() {
	delete m_ui;
}


void LanguageStringEditWidget3::set(const KOR::MultiLanguageString & str) {
	m_string = str;
	// each text change stores its text again: the value stays as it is
	m_ui->lineEditEnglish->setText(QString::fromStdString(m_string.string("en", false)));
	m_ui->lineEditCurrent->setText(QString::fromStdString(m_string.string(m_currentLanguage, false)));
	m_ui->lineEdit3rdLanguage->setText(QString::fromStdString(m_string.string(m_3rdLanguage, false)));
}


void LanguageStringEditWidget3::setReadOnly(bool readOnly) {
	m_ui->lineEditEnglish->setReadOnly(readOnly);
	m_ui->lineEditCurrent->setReadOnly(readOnly);
	m_ui->lineEdit3rdLanguage->setReadOnly(readOnly);
}


void LanguageStringEditWidget3::set3rdLanguage(const std::string & langId) {
	if (langId == m_3rdLanguage)
		return;
	m_3rdLanguage = langId;
	const QString id = QString::fromStdString(m_3rdLanguage);
	m_ui->labelThirdLanguageCaption->setText(id);
	m_ui->lineEdit3rdLanguage->setText(QString::fromStdString(m_string.string(m_3rdLanguage, false)));
	// the selection slot calls this function again with the same id, which ends there
	m_ui->comboBoxThirdLanguage->setCurrentIndex(m_ui->comboBoxThirdLanguage->findText(id, Qt::MatchExactly | Qt::MatchCaseSensitive));
}


void LanguageStringEditWidget3::storeText(const QString & text, const std::string & langId) {
	m_string.setString(text.toStdString(), langId);
	emit textChanged(m_string);
}


void LanguageStringEditWidget3::on_lineEditEnglish_textChanged(const QString & text) {
	storeText(text, "en");
}


void LanguageStringEditWidget3::on_lineEditCurrent_textChanged(const QString & text) {
	storeText(text, m_currentLanguage);
}


void LanguageStringEditWidget3::on_lineEdit3rdLanguage_textChanged(const QString & text) {
	storeText(text, m_3rdLanguage);
}


void LanguageStringEditWidget3::on_comboBoxThirdLanguage_currentTextChanged(const QString & text) {
	// no selection (an id outside the list) keeps the third language
	if (text.isEmpty())
		return;
	set3rdLanguage(text.toStdString());
}

} // namespace QtVela
