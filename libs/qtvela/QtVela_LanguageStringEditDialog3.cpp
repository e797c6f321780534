/*
 * Wraps the three-language editor in a modal-style OK/Cancel frame and forwards each value call to
 * it. The value lives in the embedded widget, which takes over edits as they are typed.
 */
#include "QtVela_LanguageStringEditDialog3.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "QtVela_LanguageStringEditWidget3.h"

namespace QtVela {

LanguageStringEditDialog3::LanguageStringEditDialog3(const std::string & currentLanguage,
													 bool thirdLanguageSelectable, QWidget * parent) :
	QDialog(parent),
	m_widget(new LanguageStringEditWidget3(currentLanguage, thirdLanguageSelectable, this))
{
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

	QVBoxLayout * layout = new QVBoxLayout;
	layout->addWidget(m_widget);
	layout->addWidget(buttons);
	setLayout(layout);
	resize(1000, 300);
}


void LanguageStringEditDialog3::set(const KOR::MultiLanguageString & str) {
	m_widget->set(str);
}


// Cancel does not undo edits here, so callers check the dialog's result before using the value.
// The reference points into the embedded widget and ends with it.
const KOR::MultiLanguageString & LanguageStringEditDialog3::string() const {
	return m_widget->string();
}


void LanguageStringEditDialog3::setReadOnly(bool readOnly) {
	m_widget->setReadOnly(readOnly);
}


void LanguageStringEditDialog3::set3rdLanguage(const std::string & langId) {
	m_widget->set3rdLanguage(langId);
}

} // namespace QtVela
