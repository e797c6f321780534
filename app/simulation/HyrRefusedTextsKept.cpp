/*
 * The constructor notes the invalid texts below the page and the destructor writes them back, so
 * the page has to refill its fields while the object lives.
 */
#include "HyrRefusedTextsKept.h"

#include <QtVela_ValidatingLineEdit.h>

HyrRefusedTextsKept::HyrRefusedTextsKept(QWidget * page, bool keep) {
	if (!keep || page == nullptr)
		return;
	for (QtVela::ValidatingLineEdit * edit : page->findChildren<QtVela::ValidatingLineEdit *>()) {
		if (!edit->isValid())
			m_kept.emplace_back(edit, edit->text());
	}
}


HyrRefusedTextsKept::~HyrRefusedTextsKept() {
	// The QPointer is null when a field was deleted in the meantime.
	for (const auto & kept : m_kept) {
		if (kept.first.isNull() || kept.first->text() == kept.second)
			continue;
		// without its signals, in the colour of its state
		kept.first->setText(kept.second);
	}
}
