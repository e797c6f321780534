/*
 * Turns the variable list and the general data of a Content into XML text for the template.
 * fillTemplate() builds the variable, unit and structure blocks as finished markup, then hands
 * them, together with the escaped single values, to hyrFillPlaceholders() in one map. The blocks
 * are tied together by list order: a variable's position gives the index under which the structure
 * block refers to it.
 */
#include "HyrFMUModelDescription.h"

#include "HyrExportFileUtils.h"

#include <map>

#include <QDateTime>
#include <QLocale>

#include <KOR_XMLNumbers.h>

namespace {

QString indexText(std::size_t i) {
	// The cast selects one overload of QString::number(), whatever integer type std::size_t is on
	// the platform.
	return QString::number(static_cast<qulonglong>(i));
}

/*! The unit attribute of a Real element, with its leading blank; empty without unit. */
QString unitAttribute(const QString & unit) {
	if (unit.isEmpty())
		return QString();
	return QString(" unit=\"%1\"").arg(HyrFMUModelDescription::attributeText(unit));
}

/*! The block of the variable with index 'index' (from 1) in ModelVariables. */
QString variableBlock(const FMUVariable & var, std::size_t index) {
	QString block;
	block += "\t\t<!-- Index of variable = \"" + indexText(index) + "\" -->\n";
	block += "\t\t<ScalarVariable\n";
	block += "\t\t\tname=\"" + HyrFMUModelDescription::attributeText(var.m_name) + "\"\n";
	// The third variable of the list, for example, gets index 3 and value reference 103.
	block += "\t\t\tvalueReference=\"" + indexText(index + 100) + "\"\n";
	block += "\t\t\tvariability=\"continuous\"\n";
	if (var.m_input) {
		// For an input this is the last attribute, so the tag is closed here; an output still
		// needs its "initial" attribute and closes one line later.
		block += "\t\t\tcausality=\"input\">\n";
		block += "\t\t\t<Real start=\""
				 + HyrFMUModelDescription::attributeText(HyrFMUModelDescription::numberText(var.m_startValue))
				 + "\"" + unitAttribute(var.m_unit) + "/>\n";
	}
	else {
		block += "\t\t\tcausality=\"output\"\n";
		block += "\t\t\tinitial=\"calculated\">\n";
		block += "\t\t\t<Real" + unitAttribute(var.m_unit) + "/>\n";
	}
	block += "\t\t</ScalarVariable>\n";
	block += "\n";
	return block;
}

QString unitDefinitions(const std::vector<FMUVariable> & variables) {
	QStringList units;
	for (const FMUVariable & var : variables) {
		// The comparison is exact and case-sensitive. Units used in the order m, K, m give the two
		// entries m and K.
		if (!var.m_unit.isEmpty() && !units.contains(var.m_unit))
			units.append(var.m_unit);
	}
	if (units.isEmpty())
		return QString();
	QString block = "\t<UnitDefinitions>\n";
	for (const QString & unit : units)
		block += "\t\t<Unit name=\"" + HyrFMUModelDescription::attributeText(unit) + "\"/>\n";
	block += "\t</UnitDefinitions>\n";
	return block;
}

QString modelStructure(const std::vector<FMUVariable> & variables) {
	QString outputs, initialUnknowns;
	// Inputs are skipped but still counted, so the numbers match those of variableBlock(): an
	// input followed by two outputs yields the indexes 2 and 3.
	for (std::size_t i = 0; i < variables.size(); ++i) {
		if (variables[i].m_input)
			continue;
		// no output depends on an input of the same instant: the library computes the outputs
		// at the end of a step; an initial output follows the inputs of the initialisation
		outputs += " \t\t\t<Unknown index=\"" + indexText(i + 1) + "\" dependencies=\"\"/>\n";
		initialUnknowns += " \t\t\t<Unknown index=\"" + indexText(i + 1) + "\"/>\n";
	}
	// Both texts grow in the same loop pass, so testing one of them covers the other.
	if (outputs.isEmpty())
		return QString();
	// the line feed behind the placeholder ends the last line
	return "\t\t<Outputs>\n" + outputs + "\n\t\t</Outputs>\n"
		   "\t\t<InitialUnknowns>\n" + initialUnknowns + "\n\t\t</InitialUnknowns>";
}

} // namespace


QString HyrFMUModelDescription::fillTemplate(const QString & templateText, const Content & content) {
	QString variables;
	for (std::size_t i = 0; i < content.m_variables.size(); ++i)
		variables += variableBlock(content.m_variables[i], i + 1);
	// Single values are escaped here. The three blocks go in as they are, because their builders
	// have already escaped the names and units, and escaping again would turn the tags into plain
	// text.
	const std::map<QString, QString> values = {
		{ "${MODELNAME}", attributeText(content.m_modelName) },
		{ "${HYGRION_VERSION}", attributeText(content.m_version) },
		{ "${DATETIME}", attributeText(content.m_dateTime) },
		{ "${SIMDURATION}", attributeText(numberText(content.m_stopTime)) },
		{ "${MODELVARIABLES}", variables },
		{ "${UNIT_DEFINITIONS}", unitDefinitions(content.m_variables) },
		{ "${MODEL_STRUCTURE_OUTPUTS}", modelStructure(content.m_variables) }
	};
	return hyrFillPlaceholders(templateText, values);
}


QString HyrFMUModelDescription::numberText(double value) {
	return QString::fromStdString(KOR::roundTripText(value, 6));
}


QString HyrFMUModelDescription::dateTimeText(const QDateTime & dateTime) {
	// The "C" locale keeps the result independent of the user's language settings, and the quotes
	// keep the T as literal text.
	return QLocale::c().toString(dateTime, "yyyy-MM-dd'T'HH:mm:ss");
}


QString HyrFMUModelDescription::attributeText(const QString & text) {
	QString result;
	result.reserve(text.size());
	for (const QChar c : text) {
		// Working character by character keeps inserted references from being escaped again: "a<b"
		// becomes "a&lt;b", not "a&amp;lt;b". Apostrophes pass unchanged, so the attribute has to
		// be enclosed in double quotes.
		switch (c.unicode()) {
			case '&': result += QLatin1String("&amp;"); break;
			case '<': result += QLatin1String("&lt;"); break;
			case '>': result += QLatin1String("&gt;"); break;
			case '"': result += QLatin1String("&quot;"); break;
			// a parser reads these as blanks unless they are references
			case '\t': result += QLatin1String("&#9;"); break;
			case '\n': result += QLatin1String("&#10;"); break;
			case '\r': result += QLatin1String("&#13;"); break;
			default: result += c;
		}
	}
	return result;
}
