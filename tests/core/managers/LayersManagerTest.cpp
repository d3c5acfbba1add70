/*
 * Checks a stack of numbered sprites on a root, through which children are added, moved, reordered
 * and removed. Layer n is the root's child n, and a child sits in one layer at a time. Calls that
 * take a layer number tolerate bad numbers and foreign children by doing nothing or returning a
 * marker value. The fixture holds its own references to the three sprites, and order() lists a
 * layer from bottom to top.
 */
#include "core/managers/LayersManager.h"

#include <gtest/gtest.h>

namespace lumbrook {
namespace {

class LayersManagerTest : public testing::Test {
protected:
    Ref<Sprite> root = make<Sprite>();
    Ref<LayersManager> layers = make<LayersManager>(root);
    Ref<Sprite> a = make<Sprite>();
    Ref<Sprite> b = make<Sprite>();
    Ref<Sprite> c = make<Sprite>();

    // Raw pointers are enough here, since the fixture's references keep the sprites alive while
    // the lists are compared.
    std::vector<DisplayObject*> order(int layer) const {
        std::vector<DisplayObject*> result;
        for (const auto& child : layers->getLayer(layer)->children())
            result.push_back(child.get());
        return result;
    }
};

TEST_F(LayersManagerTest, MovesChildrenBetweenLayersAndDefaultsToTheDefaultLayer) {
    layers->addChild(a, 3);
    // Adding to a second layer takes the child out of the first, so layer 3 is empty afterwards.
    layers->addChild(a, 4);
    EXPECT_EQ(layers->numChildren(3), 0);
    EXPECT_EQ(layers->getChildIndex(a, 4), 0);

    layers->addChild(b);
    EXPECT_EQ(layers->getChildLayer(b), 0);
    layers->defaultLayer = 2;
    layers->addChild(c);
    EXPECT_EQ(layers->getChildLayer(c), 2);
    // The layer number -1 stands for whatever defaultLayer currently holds, here 2.
    EXPECT_EQ(layers->getLayer(-1), layers->getLayer(2));
}

TEST_F(LayersManagerTest, AnswersForALayerThatDoesNotExist) {
    layers->addChild(a, 7);
    EXPECT_EQ(a->parent(), nullptr);
    // An absent layer has to be told from an empty one, so the count is -1 and not 0. For the same
    // reason getChildIndex gives -2 for an absent layer and -1 for a child that is not in an
    // existing one.
    EXPECT_EQ(layers->numChildren(7), -1);
    EXPECT_EQ(layers->getChildIndex(a, 7), -2);
    EXPECT_EQ(layers->getChildIndex(a, 1), -1);
    EXPECT_EQ(layers->getChildAt(0, 7), nullptr);
    EXPECT_FALSE(layers->contains(a, 7));
    EXPECT_EQ(layers->getLayerIndex(a), -1);
    EXPECT_EQ(layers->getLayerIndex(layers->getLayer(3)), 3);
}

TEST_F(LayersManagerTest, FindsANestedChildsLayer) {
    layers->addChild(a, 3);
    const auto nested = a->add<Sprite>();
    // getChildLayer and contains search through descendants, but getChildIndex looks at direct
    // children alone, hence -1 for the same sprite.
    EXPECT_EQ(layers->getChildLayer(nested), 3);
    EXPECT_TRUE(layers->contains(nested, 3));
    EXPECT_EQ(layers->getChildIndex(nested, 3), -1);
    EXPECT_EQ(layers->getChildLayer(b), -1);
}

TEST_F(LayersManagerTest, ReordersWithinALayer) {
    for (const auto& child : {a, b, c})
        layers->addChild(child, 1);

    // The lowest child cannot go lower nor the highest higher. Both calls leave the order as it is
    // and do not wrap round.
    layers->sendBackwards(a, 1);
    EXPECT_EQ(order(1), (std::vector<DisplayObject*>{a.get(), b.get(), c.get()}));
    layers->bringForwards(c, 1);
    EXPECT_EQ(order(1), (std::vector<DisplayObject*>{a.get(), b.get(), c.get()}));
    layers->bringForwards(a, 1);
    EXPECT_EQ(order(1), (std::vector<DisplayObject*>{b.get(), a.get(), c.get()}));
    layers->sendBackwards(c, 1);
    EXPECT_EQ(order(1), (std::vector<DisplayObject*>{b.get(), c.get(), a.get()}));
    layers->swapChildrenAt(0, 2, 1);
    EXPECT_EQ(order(1), (std::vector<DisplayObject*>{a.get(), c.get(), b.get()}));
    // Index 5 is past the end and root is not a child of the layer, so neither swap may change
    // anything.
    layers->swapChildrenAt(0, 5, 1);
    layers->swapChildren(a, root, 1);
    EXPECT_EQ(order(1), (std::vector<DisplayObject*>{a.get(), c.get(), b.get()}));
    layers->bringToFront(a, 1);
    EXPECT_EQ(order(1), (std::vector<DisplayObject*>{c.get(), b.get(), a.get()}));
    layers->sendToBack(a, 1);
    EXPECT_EQ(order(1), (std::vector<DisplayObject*>{a.get(), c.get(), b.get()}));
    // Adding a child that is already in the layer moves it: b goes from index 2 to 1 and the count
    // stays 3.
    layers->addChildAt(b, 1, 1);
    EXPECT_EQ(order(1), (std::vector<DisplayObject*>{a.get(), b.get(), c.get()}));
}

TEST_F(LayersManagerTest, RemovesWithoutDisposing) {
    layers->addChild(a, 1);
    layers->addChild(b, 1);
    layers->addChild(c, 2);

    // The layer given must be the child's own. c lies in layer 2, so asking layer 1 to remove it
    // has no effect.
    layers->removeChild(c, 1);
    EXPECT_EQ(layers->numChildren(2), 1);
    layers->removeChildAt(0, 1);
    EXPECT_EQ(order(1), (std::vector<DisplayObject*>{b.get()}));
    layers->removeLayerChildren(1);
    EXPECT_EQ(layers->numChildren(1), 0);
    layers->removeAllChildren();
    EXPECT_EQ(layers->numChildren(2), 0);
    // Removal only detaches, so the sprites can be added again.
    EXPECT_FALSE(a->isDisposed() || b->isDisposed() || c->isDisposed());
}

TEST_F(LayersManagerTest, NeedsARootAndMakesFiveLayersOnIt) {
    try {
        // The empty pointer is typed because a constructor must be chosen. Reaching the next line
        // means that nothing was thrown.
        make<LayersManager>(Ptr<Sprite>());
        ADD_FAILURE() << "a manager without a root";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "LayersManager: Invalid root level");
    }
    ASSERT_EQ(root->numChildren(), 5);
    for (int layer = 0; layer < 5; ++layer)
        EXPECT_EQ(root->childAt(layer), layers->getLayer(layer)) << layer;

    layers->addChild(a, 1);
    layers->addChild(b, 1);
    EXPECT_EQ(layers->getChildAt(1, 1), b);
    // With two children, index 2 is the first one past the end.
    EXPECT_EQ(layers->getChildAt(2, 1), nullptr);
    EXPECT_EQ(layers->getChildAt(-1, 1), nullptr);
    layers->removeChildAt(2, 1);
    layers->removeChildAt(-1, 1);
    EXPECT_EQ(order(1), (std::vector<DisplayObject*>{a.get(), b.get()}));
}

TEST_F(LayersManagerTest, RebuildsAndShiftsItsLayers) {
    layers->addChild(a, 4);
    layers->shiftLayer(4, {10, -20});
    EXPECT_EQ(layers->getLayer(4)->position().x, 10);
    EXPECT_EQ(layers->getLayer(4)->position().y, -20);

    // Rebuilding replaces the five layers with two. The old layer 4 goes, and a is detached with
    // it but still held by the fixture.
    layers->initLayers(2);
    EXPECT_EQ(root->numChildren(), 2);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(layers->getLayer(4), nullptr);
    layers->destroyLayers();
    EXPECT_EQ(root->numChildren(), 0);
}

} // namespace
} // namespace lumbrook
