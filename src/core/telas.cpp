#include "telas.h"

#include <tuple>

#include "ABERTURA.h"
#include "ABERTURA_SENHA.h"
#include "KORVANTE_FRMINFO.h"
#include "SIS_FRMATUALIZA_SENHA.h"
#include "TelaPendente.h"
#include "relatorio_erro.h"

#include "platform/sistema.h"

using plataforma::ui::Registro;

namespace core {

namespace {

using D = DescricaoTelaPendente;
using Saida = DescricaoTelaPendente::Saida;

// The screens the login, the main window and its menus open that this version does not have
// yet, with what their start and exit do for the screens around them.
std::vector<DescricaoTelaPendente> pendentes()
{
    std::vector<D> r;
    auto nova = [&r](const char* nome, const char* formulario) -> D& {
        D d;
        d.nome = QString::fromUtf8(nome);
        d.formulario = QString::fromUtf8(formulario);
        r.push_back(d);
        return r.back();
    };
    {
        D& d = nova("KORVANTE_FRMCADASTRO_DEFEITO", "CADASTRO DEFEITO");
        d.guardaContexto = true;
        d.guardaProcesso = true;
        d.saida = Saida::RestaurarFormAtual;
    }
    nova("DEREC_FRMFICHA_ENTRADA", "FICHA ENTRADA OS").guardaContexto = true;
    // the shipment protocol inquiry the forms launcher shows ("Detalhar RMX"); the service area
    // registers the real one first
    {
        D& d = nova("DEREC_FRMPSS_RMX_DETALHE", "CSTAR RMX");
        d.defineFormAtual = true;
        d.codigoFormulario = QStringLiteral("556");
    }
    {
        D& d = nova("KORVANTE_FRMDOCTECNICO", "DOCTECNICO");
        d.defineFormAtual = true;
        d.codigoFormulario = "81";
    }
    {
        D& d = nova("KORVANTE_FRMTECNICO", "TECNICO");
        d.ociosoAoCarregar = "NÃO";
        d.defineFormAtual = true;
        d.saida = Saida::AtualizarTelaAberta;
    }
    nova("KORVANTE_FRMSTECNICO", "SUPERVISOR TECNICO").saida = Saida::AtualizarTelaAberta;
    {
        D& d = nova("KORVANTE_FRMCHAMADO", "CHAMADO");
        d.guardaContexto = true;
        d.rotuloContexto = "LBLOUTROFORM";
        d.codigoFormulario = "31";
        d.identidades = {{"CHAMADO TECNICO", "16201", "Chamado Técnico de Serviço"},
                         {"DETALHE CHAMADO", "90330", "Detalhe do Chamado Técnico de Serviço"}};
    }
    nova("KORVANTE_FRMSERVICO_INTERNO", "SERVICO INTERNO");
    nova("KORVANTE_FRMGESTAOCOMERCIAL", "GESTAO COMERCIAL SERVIÇO");
    {
        D& d = nova("KORVANTE_FRMCADASTRO_PRODUTO", "CADASTRO EQUIPAMENTO");
        d.defineFormAtual = true;
        d.ociosoAoCarregar = "NÃO";
        d.guardaContexto = true;
    }
    {
        D& d = nova("KORVANTE_FRMCADASTRO_CLIENTE_CTRLSERV", "CTRLSERV");
        d.defineFormAtual = true;
        d.ociosoAoCarregar = "NÃO";
        d.guardaContexto = true;
        d.saida = Saida::OciosoSim;
    }
    {
        D& d = nova("SIS_FRMCSTRELEST_CADASTRO_SERVICO", "RELATORIO CADSERVICO");
        d.ociosoAoCarregar = "NAO";
        d.rotuloContexto = "LBLOUTROFORM";
        d.codigoFormulario = "207";
        d.identidades = {{"CSTA", "86402", "Consultar Cadastro Serviço"},
                         {"REL", "86502", "Relatorio Cadastro Serviço"},
                         {"EST SERV", "86602", "Estatistica Cadastro Serviço"}};
    }
    {
        D& d = nova("DEREC_FRMPSS_RMR", "RMR RECBTO");
        d.defineFormAtual = true;
        d.guardaContexto = true;
        d.codigoFormulario = "144";
        // the order inquiry opens it for consultation
        d.identidades = {{"DETALHAR", "97901", ""}};
    }
    {
        D& d = nova("DEREC_FRMPSS_RMR_CMER", "CMER RMR RECEBIMENTO");
        d.guardaContexto = true;
        d.codigoFormulario = "479";
    }
    {
        D& d = nova("DEREC_FRMPSS_RME", "DEREC-RME");
        d.defineFormAtual = true;
        d.ociosoAoCarregar = "NAO";
        d.guardaContexto = true;
        d.rotuloContexto = "LBLENTRFORM";
        d.codigoFormulario = "141";
        d.identidades = {{"CTRLE PRODUCAO", "97601", ""}, {"EMBALAGEM", "97602", ""},      {"EXPEDICAO", "97603", ""},
                         {"ESTOQUE", "97604", ""},        {"CTRL QUALIDADE", "97605", ""}, {"LABORATORIO", "97606", ""},
                         {"FERRAMENTARIA", "97607", ""},  {"DETALHAR", "97902", ""}};
    }
    nova("DEREC_FRMETIQUETA_DEREC", "ETIQUETA DEREC");
    nova("SIS_FRMCSTA_CADASTRO_SERVICO", "CONSULTA CADSERVICO");
    {
        D& d = nova("FATLOG_FRMFATSERV_RMX", "FATLOG-RMX-SERV");
        d.ociosoAoCarregar = "NAO";
        d.guardaContexto = true;
        d.rotuloContexto = "LBLOUTROFORM";
        d.codigoFormulario = "243";
        d.identidades = {{"FATSERV-RMX", "97701", "FATURAMENTO SERVIÇO-RMX"}, {"", "97799", "CMER-FATSERV-RMX"}};
        d.abreLogFormulario = true;
    }
    // The help dialog is the desk's (registered before these); this stand-in serves only a
    // program built without the desk area, whose screens' help buttons still open it by name.
    nova("SIS_FRMAJUDA", "AJUDA MERIDANO").devolveContexto = true;
    // the registers the product register's pop-up menu opens
    for (const char* nome :
         {"ESTOQUE_FRMCADASTRO_FABRICANTE", "ESTOQUE_FRMCADASTRO_MARCA", "KORVANTE_FRMCADASTRO_EQPTO",
          "KORVANTE_FRMCADASTRO_EQPTO_CLASSE", "KORVANTE_FRMCADASTRO_RELEQP_MARCA", "ESTOQUE_FRMCADASTRO_PARTN",
          "ESTOQUE_FRMCADASTRO_FAMILIA", "ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA"})
        nova(nome, nome);
    // the branch picker and the product lookup the receipt protocol search opens
    nova("SIS_SUBFRMFILIAL", "FILIAL").guardaContexto = true;
    nova("SIS_FRMACESSO_CSTPRODUTO", "CSTPRODUTO").guardaContexto = true;
    // the product family's postal-code register, which the agenda's "CEP" button asks for
    nova("SIS_FRMCADASTRO_CEP", "CADASTRO CEP").guardaContexto = true;
    return r;
}

}  // namespace

void INSTALAR_RELATORIO_ERROS()
{
    plataforma::ui::definirRelatorErro([](plataforma::ui::Form* tela, const plataforma::ErroExecucao& erro) {
        // the failing screen's process labels, where it has them
        auto rotulo = [tela](const char* nome) {
            return tela && tela->temControle(nome) ? tela->legenda(nome) : QString();
        };
        REGISTRAR_ERRO(rotulo("LBLPSE"), rotulo("LBLPRC"), &erro);
    });
    plataforma::ui::definirRelatorDuvida(
        [](plataforma::ui::Form* tela, const plataforma::db::ServidorSemResposta& erro) {
            auto rotulo = [tela](const char* nome) {
                return tela && tela->temControle(nome) ? tela->legenda(nome) : QString();
            };
            return REGISTRAR_ERRO_EM_DUVIDA(rotulo("LBLPSE"), rotulo("LBLPRC"), erro);
        });
}

void ABRIR_ACESSO()
{
    for (;;) {
        try {
            Registro::telaPorNome("ABERTURA_SENHA").Show(true);
            return;
        } catch (const plataforma::AcaoInterrompida&) {
            // the user was told why the window could not be loaded
        }
        if (plataforma::ui::mensagem(QString::fromUtf8(MSG_TENTAR_ABRIR_DE_NOVO),
                                     plataforma::ui::SIM_NAO | plataforma::ui::EXCLAMACAO,
                                     QStringLiteral("ATENÇÃO")) != plataforma::ui::RESP_SIM)
            plataforma::sistema::encerrarPrograma();
    }
}

void REGISTRAR_TELAS()
{
    Registro::registrarFabrica("KORVANTE_FRMINFO", [] { return new KORVANTE_FRMINFO; });
    Registro::registrarFabrica("SIS_FRMATUALIZA_SENHA", [] { return new SIS_FRMATUALIZA_SENHA; });
    Registro::registrarFabrica("ABERTURA_SENHA", [] { return new ABERTURA_SENHA; });
    Registro::registrarFabrica("ABERTURA", [] { return new ABERTURA; });
    Registro::registrarFabrica("ABERTURA_FIGURA", [] { return new ABERTURA_FIGURA; });

    for (const DescricaoTelaPendente& d : pendentes()) REGISTRAR_TELA_PENDENTE(d);
}

}  // namespace core
