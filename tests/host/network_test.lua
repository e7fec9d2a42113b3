local check = require "check"

check.case("start-up leaves Networker to its callers", function()
  check.equal(package.loaded.Networker, nil)
  check.equal(__Lua_Networker_NetMessageCallback, nil)
end)

check.case("a message of the game's own topic reaches the host's sender", function()
  check.write_file(check.script_folder .. "/Net/MSG_mail.lua",
    [[return { MSG_U2GS_ReadMail = { id = 12, def = { fields = "mailId,$pages,Li" } } }]])
  local Networker = require "Networker"
  local message = Networker.CreateProto("MSG_U2GS_ReadMail")
  message.mailId, message.pages[1] = "9007199254740993", 2
  check.equal(check.printed(Networker.SendMessage, message), {
    'host: send message 12 {mailId="9007199254740993",pages={2}} as {fields="mailId,$pages,Li"}',
  })
end)
