#pragma once

class Node;
class SetPackagePanel;
class ShopBasePanel;
struct ShopOffer;

/// A set's card in the shop's list.
ShopBasePanel& BuildSetEntry(Node& list, const ShopOffer& offer);
/// The window that shows one set and sells it, by the piece or whole.
SetPackagePanel& BuildSetPackagePanel(Node& scene);
/// The popup that advertises a set.
void BuildSetPromotion(Node& scene);
