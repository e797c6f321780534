/*
 * Reads foreign XML projects with one stream reader that is handed from step to step, and turns
 * what is found into wizard seed data. readDocument() opens the file and passes the reader to the
 * caller's function, which walks the elements, for instance with readTextChildren(), and converts
 * texts through a NumberReader. A failure of the document ends the reading with an error text,
 * while a bad number only adds a warning and leaves its target untouched. SeedMaterials then keeps
 * the names by which layers find their materials.
 */
#include "HyrForeignImportSupport.h"

#include <QFile>
#include <QObject>

#include <KOR_NumberText.h>

#include "HyrWizardSeed.h"

namespace HyrForeignImportSupport {

bool readDocument(const QString & fileName, QString & errorText,
				  const std::function<bool(QXmlStreamReader & xml, QString & refusal)> & root)
{
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
		errorText = QObject::tr("Cannot open source file '%1' for reading.").arg(fileName);
		return false;
	}
	QXmlStreamReader xml(&file);
	// Skips the declaration, comments and document type before the root. The loop also ends at an
	// error or at the end of the input, so the reader need not stand on an element afterwards.
	while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
	}
	if (xml.isStartElement()) {
		QString refusal;
		if (!root(xml, refusal)) {
			// An empty refusal means that the reader itself failed, so its own message is passed
			// on.
			errorText = refusal.isEmpty() ? xml.errorString() : refusal;
			return false;
		}
	}
	// what follows the root must be well-formed too
	while (!xml.atEnd())
		xml.readNext();
	// Catches errors before, inside and after the root, even when the callback returned true in
	// spite of one.
	if (xml.hasError()) {
		errorText = xml.errorString();
		return false;
	}
	return true;
}


NumberReader::NumberReader(const QString & fileName, HyrImportMessages & messages) :
	m_fileName(fileName),
	m_messages(messages)
{
}


bool NumberReader::number(const QXmlStreamReader & xml, QStringView text, const QString & subject, double & value) {
	// The view t points into utf8, which must therefore live until the warning is composed.
	const QByteArray utf8 = text.toUtf8();
	const std::string_view t(utf8.constData(), static_cast<std::size_t>(utf8.size()));
	double v = 0;
	const KOR::NumberTextStatus status = KOR::readNumber(t, v);
	if (status == KOR::NT_Ok) {
		value = v;
		return true;
	}
	warn(KOR::numberTextMessage(status, t, subject.toStdString(), placeText(xml)));
	return false;
}


bool NumberReader::id(const QXmlStreamReader & xml, QStringView text, const QString & subject, std::uint32_t & value) {
	const QByteArray utf8 = text.toUtf8();
	const std::string_view t(utf8.constData(), static_cast<std::size_t>(utf8.size()));
	std::uint32_t v = 0;
	// The number goes to a local first, so that a refused text cannot alter the caller's value.
	const KOR::NumberTextStatus status = KOR::readWholeNumber<std::uint32_t>(t, v);
	if (status == KOR::NT_Ok) {
		value = v;
		return true;
	}
	warn(KOR::numberTextMessage(status, t, subject.toStdString(), placeText(xml), true,
									 KOR::wholeNumberRange<std::uint32_t>()));
	return false;
}


bool NumberReader::attributeNumber(const QXmlStreamReader & xml, const char * name, const QString & owner,
								   double & value)
{
	// The attributes stay in a local variable because value() returns a view and not a string of
	// its own.
	const QXmlStreamAttributes attributes = xml.attributes();
	// False stands for an absent attribute as well as for a refused one; only the refused one
	// leaves a warning.
	if (!attributes.hasAttribute(QLatin1String(name)))
		return false;
	return number(xml, attributes.value(QLatin1String(name)), QString("attribute '%1' %2").arg(name, owner), value);
}


bool NumberReader::attributeId(const QXmlStreamReader & xml, const char * name, const QString & owner,
							   std::uint32_t & value)
{
	const QXmlStreamAttributes attributes = xml.attributes();
	if (!attributes.hasAttribute(QLatin1String(name)))
		return false;
	return id(xml, attributes.value(QLatin1String(name)), QString("attribute '%1' %2").arg(name, owner), value);
}


std::string NumberReader::placeText(const QXmlStreamReader & xml) const {
	// The line is where the parser stands now, so a text should be converted before the reader
	// moves on.
	return QString("line %1 of '%2'").arg(xml.lineNumber()).arg(m_fileName).toStdString();
}


void NumberReader::warn(const std::string & reason) {
	m_messages.append({ HyrImportMessage::IM_WARNING,
						QString::fromStdString(reason) + " " + QStringLiteral("The value is not used.") });
}


bool readTextChildren(QXmlStreamReader & xml, std::initializer_list<std::pair<QStringView, QString *>> targets) {
	// Both ways through the callback consume the child up to its end tag. That is what
	// readChildren() relies on: the next end tag it meets must be that of the parent.
	return readChildren(xml, [&]() {
		for (const std::pair<QStringView, QString *> & target : targets) {
			if (xml.name() == target.first) {
				*target.second = xml.readElementText(QXmlStreamReader::SkipChildElements);
				return !xml.hasError();
			}
		}
		xml.skipCurrentElement();
		return !xml.hasError();
	});
}


QString descriptionHtml(const QString & text) {
	// The text is escaped before the paragraph is put around it, otherwise the tags would be
	// escaped too; pre-wrap keeps blanks and line breaks visible.
	return "<p style=\"white-space:pre-wrap\">" + text.toHtmlEscaped() + "</p>";
}


const std::string * SeedMaterials::find(std::uint32_t id) const {
	const auto it = m_names.find(id);
	return it == m_names.end() ? nullptr : &it->second;
}


const std::string & SeedMaterials::add(HyrWizardSeed & seed, const HyrImportSourceMaterial & source,
									   HYGRION::MaterialReference reference)
{
	const auto inUse = [this](const std::string & name) {
		for (const auto & mapped : m_names) {
			if (mapped.second == name)
				return true;
		}
		return false;
	};
	// One suffix may not be enough, so the check is repeated. If source 7 is called "Brick" and
	// that is taken, it becomes "Brick [7]", and "Brick [7] [7]" if that is taken too. The name
	// grows each time, so the loop ends.
	while (inUse(reference.m_displayName))
		reference.m_displayName += " [" + std::to_string(source.id) + "]";
	HyrWizardSeedMaterial material;
	material.m_sourceId = source.id;
	material.m_name = source.name;
	material.m_productName = source.productName;
	material.m_producer = source.producer;
	material.m_rho = source.rho;
	material.m_lambda = source.lambda;
	material.m_mu = source.mu;
	material.m_theta80 = source.w_80;
	material.m_thetaEff = source.w_sat;
	material.m_Aw = source.m_Aw;
	// The reference is stored with the changed display name, the same one the layers get from
	// find().
	material.m_materialReference = reference;
	seed.m_materials.push_back(material);
	// The returned reference stays valid while further materials are added, since a map does not
	// move its entries. For an id already present, emplace() would keep the old name although the
	// seed had received a second material.
	return m_names.emplace(source.id, reference.m_displayName).first->second;
}

} // namespace HyrForeignImportSupport
