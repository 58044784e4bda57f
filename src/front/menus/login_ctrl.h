#pragma once

#include "engine/scene/fields.h"
#include "engine/ui/text_field.h"

namespace plinth {

/// The fields of a login dialog. Players are known by their device, so its actions do nothing and no menu opens it.
class LoginCtrl final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Link("Username", _username);
        fields.Link("Password", _password);
        fields.Link("Email", _email);
        fields.Action("Confirm", [] {});
        fields.Action("Cancel", [] {});
    }

private:
    engine::Ref<engine::TextField> _username;
    engine::Ref<engine::TextField> _password;
    engine::Ref<engine::TextField> _email;
};

}  // namespace plinth
