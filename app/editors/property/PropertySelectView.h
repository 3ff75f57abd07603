#pragma once

#include <CatalogPicker.h>
#include <Property.h>

#include <memory>
#include <vector>

class PropertyDocumentViewController;

// The fixed-asset picker: the unsold assets in a popover, one row each. A double click on a row
// hands its asset to the editor (`addProperty`), which closes the popover; a click on no row
// picks nothing. The editor fills the list; the picker never reads storage.
class PropertySelectView : public CatalogPicker
{
    Q_OBJECT

public:
    explicit PropertySelectView(QWidget *popoverParent);
    ~PropertySelectView() override;

    // Replaces the rows (the editor's order is kept).
    void setProperties(std::vector<std::unique_ptr<Property>> properties);
    const std::vector<std::unique_ptr<Property>> &properties() const { return m_properties; }

    void setController(PropertyDocumentViewController *controller) { m_controller = controller; }
    PropertyDocumentViewController *controller() const { return m_controller; }

protected:
    bool pickRecord(QObject *record) override;
    bool sendIDs() override { return false; }

private:
    std::vector<std::unique_ptr<Property>> m_properties;
    PropertyDocumentViewController *m_controller = nullptr;
};
