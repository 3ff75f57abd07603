#include "PropertyDocumentView.h"

#include <NumberField.h>
#include <PropertyDocument.h>
#include <RecordColors.h>
#include <RecordCopy.h>
#include <TaggedPopUpButton.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

using PropertyKindRules::Field;

namespace {

// The first basis a project gets ("Selling"), offered to every new sale.
constexpr qint64 sellingBasisID = 1;

} // namespace

PropertyDocumentView::PropertyDocumentView(QWidget *parent) : DocumentEditorView(parent)
{
    buildForm();
    connectActions();
    // Written only by its posting: there is no draft to save or delete.
    saveButton()->hide();
    deleteButton()->hide();
}

PropertyDocumentView::~PropertyDocumentView() = default;

PropertyDocument *PropertyDocumentView::document() const
{
    return qobject_cast<PropertyDocument *>(editedDocument());
}

qint64 PropertyDocumentView::kind() const
{
    const PropertyDocument *doc = document();
    return doc ? doc->docTypeID() : 0;
}

bool PropertyDocumentView::describesNewAsset() const
{
    return PropertyKindRules::propertyTextEnabled(kind());
}

void PropertyDocumentView::connectActions()
{
    connect(m_deleteBasisSelect, &QComboBox::activated, this,
            [this] { checkControlls(m_deleteBasisSelect); });
    connect(m_docSum, &NumberField::editEnded, this, [this] { docSumChanged(m_docSum); });
    connect(m_docSum, &QLineEdit::textEdited, this, [this] { checkControlls(m_docSum); });
    connect(m_property, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (PropertyDocument *doc = document(); doc && describesNewAsset())
            doc->property()->setName(text);
        checkControlls(m_property);
    });
    connect(m_description, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (PropertyDocument *doc = document(); doc && describesNewAsset())
            doc->property()->setDescriptionString(text);
    });
    connect(m_comment, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (PropertyDocument *doc = document())
            doc->setComment(text);
    });
    for (QLineEdit *field :
         {static_cast<QLineEdit *>(m_currentCost), m_amortizationPeriod, m_description, m_comment})
        connect(field, &QLineEdit::editingFinished, this, [this, field] { controlTextDidEndEditing(field); });
    connect(m_defermentSlider, &QSlider::valueChanged, this,
            [this](int days) { m_deferment->setText(QString::number(days)); });
    connect(m_deferment, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QSignalBlocker blocker(m_defermentSlider);
        m_defermentSlider->setValue(text.toInt());
    });
}

void PropertyDocumentView::applyKindRules()
{
    const qint64 k = kind();
    const bool contragent = PropertyKindRules::contragentEnabled(k);
    for (QWidget *widget : {static_cast<QWidget *>(m_contragent), static_cast<QWidget *>(m_selectContragent),
                            static_cast<QWidget *>(m_clearContragent), static_cast<QWidget *>(m_deferment),
                            static_cast<QWidget *>(m_defermentSlider)})
        widget->setEnabled(contragent);
    m_property->setReadOnly(!PropertyKindRules::propertyTextEnabled(k));
    m_selectProperty->setEnabled(PropertyKindRules::propertyControllsEnabled(k));
    m_clearProperty->setEnabled(PropertyKindRules::propertyControllsEnabled(k));
    m_description->setEnabled(PropertyKindRules::controlsEnabled(k));
    m_amortizationPeriod->setEnabled(PropertyKindRules::controlsEnabled(k));
    m_docSum->setEnabled(PropertyKindRules::sumEnabled(k));
    m_deleteBasisSelect->setEnabled(PropertyKindRules::deleteBasisEnabled(k));
    m_deleteBasisSelect->setHidden(PropertyKindRules::deleteBasisHidden(k));
    m_deleteBasisLabel->setHidden(PropertyKindRules::deleteBasisHidden(k));
}

void PropertyDocumentView::checkControlls(QObject *sender)
{
    const PropertyDocument *doc = document();
    if (!doc)
        return;
    if (qobject_cast<TaggedPopUpButton *>(sender))
        setDeleteBasisFromID();
    if (doc->confirmed())
        return;
    const QList<Field> fields = PropertyKindRules::requiredFields(kind());
    if (fields.isEmpty())
        return;
    // The first missing value ends the run: later captions keep their colour.
    confirmButton()->setEnabled(
        std::all_of(fields.begin(), fields.end(), [this](Field field) { return checkField(field); }));
}

bool PropertyDocumentView::checkField(Field field)
{
    switch (field) {
    case Field::Contragent:
        return checkTextField(m_contragent, m_contragentLabel);
    case Field::Sum:
        return checkSumField(m_docSum, m_docSumLabel);
    case Field::Property:
        return checkTextField(m_property, m_propertyLabel);
    case Field::DeleteBasis:
        return checkPopUp(m_deleteBasisSelect, m_deleteBasisLabel);
    }
    return false;
}

void PropertyDocumentView::docSumChanged(QObject *sender)
{
    checkControlls(sender);
    if (PropertyDocument *doc = document())
        doc->setDocSum(m_docSum->value());
}

void PropertyDocumentView::prepareDeleteBasisesSelect()
{
    const PropertyDocument *doc = document();
    m_deleteBasises.insert(m_deleteBasises.begin(), std::make_unique<DeleteBasis>());
    QList<TaggedPopUpButton::Entry> entries;
    for (const std::unique_ptr<DeleteBasis> &basis : m_deleteBasises)
        entries.append({basis->name(), basis->id(), true});
    m_deleteBasisSelect->setEntries(entries);
    qint64 selected = 0;
    if (doc && doc->confirmed())
        selected = doc->deleteBasisID();
    else if (doc && doc->docType() == DocType::SellProperty)
        selected = sellingBasisID;
    m_deleteBasisSelect->selectTag(selected);
}

void PropertyDocumentView::setDeleteBasisFromID()
{
    PropertyDocument *doc = document();
    const qint64 tag = m_deleteBasisSelect->selectedTag();
    for (const std::unique_ptr<DeleteBasis> &basis : m_deleteBasises) {
        if (basis->id() != tag || !doc)
            continue;
        doc->setDeleteBasis(RecordCopy::copyOf(*basis).release());
        doc->setDeleteBasisID(basis->id());
        return;
    }
}

void PropertyDocumentView::controlTextDidEndEditing(QLineEdit *field)
{
    if (field == m_currentCost || field == m_amortizationPeriod) {
        if (field->text().isEmpty())
            field == m_currentCost ? m_currentCost->setValue(0) : field->setText(QStringLiteral("0"));
    }
}

void PropertyDocumentView::showDocument()
{
    const PropertyDocument *doc = document();
    if (!doc)
        return;
    m_comment->setText(doc->comment());
    showParties();
}

void PropertyDocumentView::showDeferment(qint64 days)
{
    const QSignalBlocker blocker(m_defermentSlider);
    m_defermentSlider->setValue(static_cast<int>(std::min<qint64>(days, m_defermentSlider->maximum())));
    m_deferment->setText(QString::number(days));
}

void PropertyDocumentView::showParties()
{
    const PropertyDocument *doc = document();
    if (!doc)
        return;
    showPickedName(m_contragent, doc->contragentID() != 0 ? doc->contragentName() : QString());
    const Property *asset = doc->property();
    m_property->setText(asset ? asset->name() : QString());
    m_description->setText(asset ? asset->descriptionString() : QString());
}

void PropertyDocumentView::takePendingEdits()
{
    PropertyDocument *doc = document();
    if (!doc)
        return;
    doc->setComment(m_comment->text());
    if (describesNewAsset()) {
        doc->property()->setName(m_property->text());
        doc->property()->setDescriptionString(m_description->text());
    }
    m_docSum->takePendingEdit();
}

void PropertyDocumentView::setReadOnly(bool readOnly)
{
    DocumentEditorView::setReadOnly(readOnly);
    if (!readOnly) {
        applyKindRules();
        return;
    }
    for (QWidget *input :
         {static_cast<QWidget *>(m_selectContragent), static_cast<QWidget *>(m_clearContragent),
          static_cast<QWidget *>(m_selectProperty), static_cast<QWidget *>(m_clearProperty),
          static_cast<QWidget *>(m_defermentSlider), static_cast<QWidget *>(m_deleteBasisSelect)})
        input->setEnabled(false);
    // Greyed as well, as the buttons and pop-ups of the locked form are.
    for (QLineEdit *field :
         {m_contragent, m_property, m_description, static_cast<QLineEdit *>(m_docSum),
          static_cast<QLineEdit *>(m_currentCost), m_amortizationPeriod, m_deferment, m_comment}) {
        field->setReadOnly(true);
        field->setEnabled(false);
    }
    // Confirm has just turned off under the pointer: the focus goes to Close, not into a field.
    if (isAncestorOf(focusWidget()))
        closeButton()->setFocus();
}
