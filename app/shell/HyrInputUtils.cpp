/*
 * Transfers the state of a check box or line edit into one array element named by its keyword.
 */
#include "HyrInputUtils.h"

#include <string>

#include <QCheckBox>

#include <KOR_Flag.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <HYGRION_KeywordList.h>

#include <QtVela_Assert.h>
#include <QtVela_ValidatingLineEdit.h>

namespace HyrInputUtils {

void flagFromCheckBox(QCheckBox * checkBox, const char * category, int index, KOR::Flag * flags,
					  bool defaultState)
{
	QTVELA_ASSERT(checkBox != nullptr);
	QTVELA_ASSERT(category != nullptr);
	QTVELA_ASSERT(flags != nullptr);
	const bool checked = checkBox->isChecked();
	// With 'defaultState' true, a checked box clears the element and an unchecked one stores the
	// keyword with false. A cleared element therefore has the state false even where the default
	// is true: the empty name is what marks it.
	if (checked == defaultState) {
		flags[index].m_name.clear();
		flags[index].m_state = false;
	}
	else {
		flags[index].m_name = HYGRION::KeywordList::Keyword(category, index);
		flags[index].m_state = checked;
	}
}


// 'index' picks both the keyword and the array element, so it must be valid for both.
void parameterFromLineEdit(QtVela::ValidatingLineEdit * lineEdit, const char * category, int index,
						   KOR::Parameter * parameters, const QString & unitName)
{
	QTVELA_ASSERT(lineEdit != nullptr);
	QTVELA_ASSERT(category != nullptr);
	QTVELA_ASSERT(parameters != nullptr);
	const double value = lineEdit->value();
	// both lookups throw before the element is touched
	const KOR::Unit unit(unitName.toStdString());
	const std::string keyword = HYGRION::KeywordList::Keyword(category, index);
	parameters[index].set(keyword, value, unit);
}

} // namespace HyrInputUtils
