#pragma once

class SectionRegistry;

// The pages of the account layer: accounts, account types and currency rates.
void registerAccountSections(SectionRegistry &registry);
