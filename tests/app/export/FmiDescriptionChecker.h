#ifndef FmiDescriptionCheckerH
#define FmiDescriptionCheckerH

#include <map>
#include <set>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QDomDocument>
#include <QDomElement>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace test {

/*! The essentials of an FMI 2.0 co-simulation model description, checked on its own terms (the
	standard's rules, not the program's template), so that an importing tool would accept it:

	- well-formed XML (xmllint --noout);
	- root fmiModelDescription with fmiVersion "2.0", a modelName and a guid of the brace form
	  "{8-4-4-4-12 hexadecimal digits}" (38 characters); generationDateAndTime an xs:dateTime;
	- the child elements in the schema's order (ModelExchange, CoSimulation, UnitDefinitions,
	  TypeDefinitions, LogCategories, DefaultExperiment, VendorAnnotations, ModelVariables,
	  ModelStructure), each at most once; CoSimulation, ModelVariables and ModelStructure present;
	- CoSimulation's modelIdentifier equal to modelName and a C identifier;
	- UnitDefinitions, when present, with at least one Unit, every unit name defined once;
	- DefaultExperiment's startTime, stopTime and tolerance xs:double numbers;
	- every ScalarVariable with a name (no tab, line feed or carriage return) and a value
	  reference, both unique, and exactly one type element; inputs continuous with a Real start
	  value, outputs calculated without start value, parameters with a start value; every unit
	  attribute naming a defined Unit;
	- ModelStructure's Outputs and InitialUnknowns each listing exactly the indices (from 1) of
	  the outputs, in order, and left out when there is no output (the schema wants at least one
	  Unknown in each); an Unknown's "dependencies", when given, a list of indices of inputs
	  (empty: no direct feedthrough), and "dependenciesKind" only beside it, with as many
	  entries.

	Returns one text per problem found; empty when the description passes.
*/
inline QStringList fmiDescriptionProblems(const QByteArray & xml) {
	QStringList problems;

	QProcess lint;
	lint.start(HYGRION_XMLLINT, { "--noout", "-" });
	lint.write(xml);
	lint.closeWriteChannel();
	if (!lint.waitForFinished(30000) || lint.exitStatus() != QProcess::NormalExit || lint.exitCode() != 0)
		problems << "not well-formed: " + QString::fromUtf8(lint.readAllStandardError()).trimmed();

	QDomDocument doc;
	if (!doc.setContent(xml)) {
		problems << "cannot be parsed";
		return problems;
	}
	const QDomElement root = doc.documentElement();
	if (root.tagName() != "fmiModelDescription")
		problems << "root element is " + root.tagName();
	if (root.attribute("fmiVersion") != "2.0")
		problems << "fmiVersion is '" + root.attribute("fmiVersion") + "'";
	const QString modelName = root.attribute("modelName");
	if (modelName.isEmpty())
		problems << "modelName missing";
	static const QRegularExpression guid("^\\{[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\}$");
	if (root.attribute("guid").size() != 38 || !guid.match(root.attribute("guid")).hasMatch())
		problems << "guid '" + root.attribute("guid") + "' is no brace GUID";
	if (root.hasAttribute("generationDateAndTime")) {
		// xs:dateTime: date, "T", time with optional fraction, optional zone
		static const QRegularExpression dateTime(
			"^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(\\.\\d+)?(Z|[+-]\\d{2}:\\d{2})?$");
		const QRegularExpressionMatch m = dateTime.match(root.attribute("generationDateAndTime"));
		const bool valid = m.hasMatch()
						   && QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid()
						   && QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()).isValid();
		if (!valid)
			problems << "generationDateAndTime '" + root.attribute("generationDateAndTime") + "' is no xs:dateTime";
	}

	// element order of the schema
	const QStringList order = { "ModelExchange", "CoSimulation", "UnitDefinitions", "TypeDefinitions", "LogCategories",
								"DefaultExperiment", "VendorAnnotations", "ModelVariables", "ModelStructure" };
	std::map<QString, QDomElement> sections;
	int last = -1;
	for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
		const int pos = static_cast<int>(order.indexOf(e.tagName()));
		if (pos < 0)
			problems << "unknown element " + e.tagName();
		else if (pos <= last)
			problems << e.tagName() + " out of order or repeated";
		else
			last = pos;
		sections.emplace(e.tagName(), e);
	}
	for (const char * required : { "CoSimulation", "ModelVariables", "ModelStructure" }) {
		if (sections.count(required) == 0)
			problems << QString(required) + " missing";
	}

	static const QRegularExpression identifier("^[A-Za-z_][A-Za-z0-9_]*$");
	if (sections.count("CoSimulation") != 0) {
		const QString id = sections["CoSimulation"].attribute("modelIdentifier");
		if (id != modelName)
			problems << "modelIdentifier '" + id + "' differs from modelName";
		if (!identifier.match(id).hasMatch())
			problems << "modelIdentifier '" + id + "' is no C identifier";
	}

	std::set<QString> units;
	if (sections.count("UnitDefinitions") != 0) {
		const QDomElement defs = sections["UnitDefinitions"];
		if (defs.firstChildElement("Unit").isNull())
			problems << "UnitDefinitions without Unit";
		for (QDomElement u = defs.firstChildElement("Unit"); !u.isNull(); u = u.nextSiblingElement("Unit")) {
			if (u.attribute("name").isEmpty())
				problems << "Unit without name";
			else if (!units.insert(u.attribute("name")).second)
				problems << "Unit '" + u.attribute("name") + "' defined twice";
		}
	}

	// xs:double
	static const QRegularExpression number("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$|^(INF|-INF|NaN)$");
	if (sections.count("DefaultExperiment") != 0) {
		for (const char * attribute : { "startTime", "stopTime", "tolerance" }) {
			const QDomElement e = sections["DefaultExperiment"];
			if (e.hasAttribute(attribute) && !number.match(e.attribute(attribute)).hasMatch())
				problems << QString(attribute) + " '" + e.attribute(attribute) + "' is no number";
		}
	}

	// a literal tab or line break in an attribute is read as a blank, a reference is kept: both count
	static const QRegularExpression rawBreak("\\sname=\"[^\"]*[\\t\\n\\r][^\"]*\"");
	if (rawBreak.match(QString::fromUtf8(xml)).hasMatch())
		problems << "a name holds a tab or line break";
	std::vector<int> outputIndexes;
	std::set<int> inputIndexes;
	std::set<QString> names;
	std::set<QString> valueReferences;
	int index = 0;
	const QDomElement vars = sections.count("ModelVariables") != 0 ? sections["ModelVariables"] : QDomElement();
	for (QDomElement v = vars.firstChildElement(); !v.isNull(); v = v.nextSiblingElement()) {
		if (v.tagName() != "ScalarVariable") {
			problems << "unknown element " + v.tagName() + " in ModelVariables";
			continue;
		}
		++index;
		const QString name = v.attribute("name");
		const QString where = QString("variable %1 '%2'").arg(index).arg(name);
		if (name.isEmpty())
			problems << where + ": no name";
		if (name.contains('\t') || name.contains('\n') || name.contains('\r'))
			problems << where + ": name holds a tab or line break";
		if (!names.insert(name).second)
			problems << where + ": name used twice";
		bool isNumber = false;
		v.attribute("valueReference").toUInt(&isNumber);
		if (!isNumber)
			problems << where + ": valueReference '" + v.attribute("valueReference") + "' is no unsigned number";
		else if (!valueReferences.insert(v.attribute("valueReference")).second)
			problems << where + ": valueReference " + v.attribute("valueReference") + " used twice";
		QDomElement type;
		int types = 0;
		for (QDomElement t = v.firstChildElement(); !t.isNull(); t = t.nextSiblingElement()) {
			if (QStringList({ "Real", "Integer", "Boolean", "String", "Enumeration" }).contains(t.tagName())) {
				type = t;
				++types;
			}
		}
		if (types != 1) {
			problems << where + QString(": %1 type elements").arg(types);
			continue;
		}
		if (type.hasAttribute("unit") && units.count(type.attribute("unit")) == 0)
			problems << where + ": unit '" + type.attribute("unit") + "' not defined";
		const QString causality = v.attribute("causality", "local");
		if (causality == "input") {
			inputIndexes.insert(index);
			if (v.attribute("variability", "continuous") != "continuous")
				problems << where + ": input not continuous";
			if (type.tagName() != "Real" || !type.hasAttribute("start"))
				problems << where + ": input without Real start value";
			else if (!number.match(type.attribute("start")).hasMatch())
				problems << where + ": start '" + type.attribute("start") + "' is no number";
		}
		else if (causality == "output") {
			outputIndexes.push_back(index);
			if (v.attribute("initial") != "calculated")
				problems << where + ": output not calculated";
			if (type.tagName() != "Real" || type.hasAttribute("start"))
				problems << where + ": output not a Real without start value";
		}
		else if (causality == "parameter") {
			if (!type.hasAttribute("start"))
				problems << where + ": parameter without start value";
		}
		else if (!QStringList({ "calculatedParameter", "local", "independent" }).contains(causality)) {
			problems << where + ": causality '" + causality + "'";
		}
	}

	const QDomElement structure = sections.count("ModelStructure") != 0 ? sections["ModelStructure"] : QDomElement();
	for (const char * listName : { "Outputs", "InitialUnknowns" }) {
		const QDomElement list = structure.firstChildElement(listName);
		if (list.isNull()) {
			if (!outputIndexes.empty())
				problems << QString(listName) + " missing";
			continue;
		}
		std::vector<int> listed;
		for (QDomElement u = list.firstChildElement(); !u.isNull(); u = u.nextSiblingElement()) {
			if (u.tagName() != "Unknown") {
				problems << QString(listName) + ": unknown element " + u.tagName();
				continue;
			}
			listed.push_back(u.attribute("index").toInt());
			const QString where = QString(listName) + " Unknown " + u.attribute("index");
			const QStringList dependencies = u.attribute("dependencies").split(' ', Qt::SkipEmptyParts);
			for (const QString & d : dependencies) {
				bool isNumber = false;
				const int dependency = d.toInt(&isNumber);
				if (!isNumber)
					problems << where + ": dependency '" + d + "' is no index";
				else if (inputIndexes.count(dependency) == 0)
					problems << where + ": depends on " + d + ", which is no input";
			}
			if (u.hasAttribute("dependenciesKind")) {
				if (!u.hasAttribute("dependencies"))
					problems << where + ": dependenciesKind without dependencies";
				else if (u.attribute("dependenciesKind").split(' ', Qt::SkipEmptyParts).size() != dependencies.size())
					problems << where + ": dependenciesKind does not match dependencies";
			}
		}
		if (listed.empty())
			problems << QString(listName) + " without Unknown";
		else if (listed != outputIndexes)
			problems << QString(listName) + " does not list exactly the outputs";
	}
	return problems;
}

} // namespace test

#endif // FmiDescriptionCheckerH
